#pragma once

#include "sim/SimReply.h"

#include <QByteArrayView>

namespace sim {

class Workshop;

// The workshop's answer to a GET of `target`, the path and query as the request line carries them: the workshop's
// reply on the pages the client asks for, "Not Found" on any other. This is all the HTTP front does but the sockets,
// so that brevant-sim and the tests' server answer a request alike.
SimReply AnswerGet(Workshop& workshop, QByteArrayView target);

} // namespace sim
