#include "support/WorkshopServer.h"

#include "link/CommandWords.h"
#include "sim/AnswerGet.h"
#include "sim/SimRequest.h"

#include <algorithm>
#include <utility>

namespace {

sim::Workshop::Settings OnClock(sim::Workshop::Settings settings, const std::atomic<qint64>& now)
{
    settings.clock = [&now] { return now.load(); };
    return settings;
}

} // namespace

WorkshopServer::WorkshopServer(sim::Workshop::Settings settings) : m_workshop(OnClock(std::move(settings), m_now))
{
    m_server.setResponder([this](const QString& target) { return answer(target); });
}

void WorkshopServer::setLineSteps(const QList<qint64>& steps)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_steps = steps;
    m_nextStep = 0;
}

void WorkshopServer::failNotifiesFrom(int index)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_failNotifiesFrom = index;
}

FakeServer::Reply WorkshopServer::answer(const QString& target)
{
    const QByteArray bytes = target.toUtf8();
    if (sim::ParseRequestTarget(bytes).command.compare(CommandWord::Notify, Qt::CaseInsensitive) == 0) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const int notify = m_notifies++;
        if (m_failNotifiesFrom >= 0 && notify >= m_failNotifiesFrom)
            return FakeServer::Reply::WithStatus(400);
        if (!m_steps.isEmpty())
            m_now += m_steps.at(std::min<qsizetype>(m_nextStep++, m_steps.size() - 1));
    }
    const sim::SimReply reply = sim::AnswerGet(m_workshop, bytes);
    FakeServer::Reply answer = FakeServer::Reply::WithStatus(reply.httpStatus, reply.body);
    answer.contentType = reply.contentType;
    return answer;
}
