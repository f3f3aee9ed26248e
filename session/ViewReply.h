#pragma once

#include "session/Failure.h"

#include <QByteArrayView>

class Session;

// Shows the view command's reply on the view page: the old program let go before the new one is decoded, so that the
// two are never held at once, then the program and the file's path in the label, each told as the session's event. What
// the reply was comes back as a failure: none for a program, a refusal, or a reply that is not a file's text. The page
// shows whatever came.
Failure ShowViewReply(Session& session, QByteArrayView body);
