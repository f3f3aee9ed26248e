#include "sim/AnswerGet.h"

#include "sim/SimRequest.h"
#include "sim/Workshop.h"

namespace sim {

SimReply AnswerGet(Workshop& workshop, QByteArrayView target)
{
    qsizetype end = 0;
    while (end < target.size() && target[end] != '?' && target[end] != '#')
        ++end;
    const QByteArrayView path = target.first(end);
    // The real server answers on "/"; "/remote2.php" is the path the client uses for the demonstration host.
    if (path != QByteArrayView("/") && path != QByteArrayView("/remote2.php")) {
        SimReply reply;
        reply.httpStatus = 404;
        reply.body = "Not Found";
        reply.contentType = "text/plain";
        reply.status = QStringLiteral("no such page");
        return reply;
    }
    return workshop.handle(ParseRequestTarget(target));
}

} // namespace sim
