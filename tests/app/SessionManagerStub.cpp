/*
 * Plays the session-manager end of XSMP for tests, on top of libICE. The constructor starts SMlib,
 * listens on every ICE transport and keeps the joined network ids as the address. For each new
 * client, newClient hooks up the static callbacks, with this object as their data pointer.
 * serveUntil polls the accepted connections and the listeners and lets libICE dispatch incoming
 * messages into those callbacks, which record the registered client in m_client and count finished
 * saves. saveYourself, die, reportError and drop act on m_client only, so a test must serve until
 * registered() is true before asking for a save.
 */
#include "SessionManagerStub.h"

#include <QElapsedTimer>

#include <X11/ICE/ICEproto.h>
#include <X11/ICE/ICEmsg.h>

#include <algorithm>
#include <cstdlib>
#include <poll.h>
#include <sys/socket.h>

namespace {

// Any local client may connect: the test's own programs.
Bool anyHost(char*)
{
    return True;
}

// A client that ends without closing its connection (an editor that died)
// leaves this side with a broken one: serveUntil drops it. libICE's own
// handler would end the test program.
void brokenConnection(IceConn) {}

} // namespace

SessionManagerStub::SessionManagerStub()
{
    // Set before any connection exists, so that a failed read or write makes IceProcessMessages
    // return IceProcessMessagesIOError to serveUntil.
    IceSetIOErrorHandler(brokenConnection);
    char error[256] = {};
    // On failure the address stays empty, listening() answers false and no listener is made.
    if (!SmsInitialize(const_cast<char*>("vxtest"), const_cast<char*>("1.0"), newClient, this, anyHost,
                       sizeof error, error))
        return;
    // Zero transports also counts as failure, since the address would then be empty.
    if (!IceListenForConnections(&m_listenCount, &m_listeners, sizeof error, error) || m_listenCount == 0)
        return;
    // Uses the same accept-all check as SmsInitialize, so clients need no ICE authentication data
    // to connect.
    for (int k = 0; k < m_listenCount; ++k)
        IceSetHostBasedAuthProc(m_listeners[k], anyHost);
    // The joined id list is allocated by libICE; it is copied into the QByteArray and then
    // released.
    if (char* ids = IceComposeNetworkIdList(m_listenCount, m_listeners)) {
        m_address = ids;
        std::free(ids);
    }
}

SessionManagerStub::~SessionManagerStub()
{
    // Connections still open at the end are closed here; the listeners are freed only if listening
    // got that far.
    for (IceConn c : m_connections)
        IceCloseConnection(c);
    if (m_listeners)
        IceFreeListenObjs(m_listenCount, m_listeners);
}

// SMlib calls this for each new XSMP client. The mask names the callbacks that are set, and every
// callback gets the same data pointer, the stub passed to SmsInitialize; returning 1 accepts the
// client.
Status SessionManagerStub::newClient(SmsConn conn, SmPointer data, unsigned long* mask, SmsCallbacks* cb, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    cb->register_client = {registerClient, data};
    cb->interact_request = {interactRequest, data};
    cb->interact_done = {interactDone, data};
    cb->save_yourself_request = {saveYourselfRequest, data};
    cb->save_yourself_phase2_request = {saveYourselfPhase2Request, data};
    cb->save_yourself_done = {saveYourselfDone, data};
    cb->close_connection = {closeConnection, data};
    cb->set_properties = {setProperties, data};
    cb->delete_properties = {deleteProperties, data};
    cb->get_properties = {getProperties, data};
    (void)conn;
    return 1;
}

Status SessionManagerStub::registerClient(SmsConn conn, SmPointer data, char* previousId)
{
    // SMlib hands ownership of the previous id to this callback; the id is ignored and a fresh one
    // is always generated.
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    SmsRegisterClientReply(conn, id);
    std::free(id);
    // The latest client to register becomes m_client, so a second client would replace the first.
    static_cast<SessionManagerStub*>(data)->m_client = conn;
    return 1;
}

void SessionManagerStub::interactRequest(SmsConn conn, SmPointer, int)
{
    // Interaction is granted at once; no client ever waits in a queue.
    SmsInteract(conn);
}

void SessionManagerStub::interactDone(SmsConn, SmPointer, Bool) {}

void SessionManagerStub::saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SessionManagerStub::saveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    // Phase 2 is granted at once, so a client that asked for it can finish its save.
    SmsSaveYourselfPhase2(conn);
}

void SessionManagerStub::saveYourselfDone(SmsConn, SmPointer data, Bool)
{
    // Counted whatever the success flag says; savesDone() reads this count.
    ++static_cast<SessionManagerStub*>(data)->m_savesDone;
}

// Handles the client's own close. The IceConn is fetched before SmsCleanUp frees the SmsConn and
// is removed from the list, so neither serveUntil nor the destructor closes it again. It is then
// closed without shutdown negotiation, and registered() turns false.
void SessionManagerStub::closeConnection(SmsConn conn, SmPointer data, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    auto* self = static_cast<SessionManagerStub*>(data);
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    self->m_connections.erase(std::remove(self->m_connections.begin(), self->m_connections.end(), ice),
                              self->m_connections.end());
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    self->m_client = nullptr;
}

void SessionManagerStub::setProperties(SmsConn, SmPointer, int count, SmProp** props)
{
    // The properties are freed, not kept, which is why getProperties answers with none.
    for (int k = 0; k < count; ++k)
        SmFreeProperty(props[k]);
    std::free(props);
}

void SessionManagerStub::deleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int k = 0; k < count; ++k)
        std::free(names[k]);
    std::free(names);
}

void SessionManagerStub::getProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

// IceAcceptConnection returns a connection that is still in ICE's setup handshake. Messages are
// processed on it, blocking, until it is accepted or rejected or its socket fails. Only accepted
// connections join the list that serveUntil polls; XSMP registration arrives later through that
// polling.
void SessionManagerStub::acceptOn(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn conn = IceAcceptConnection(listener, &status);
    if (!conn)
        return;
    while (IceConnectionStatus(conn) == IceConnectPending)
        if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError)
            break;
    if (IceConnectionStatus(conn) == IceConnectAccepted)
        m_connections.push_back(conn);
    else
        IceCloseConnection(conn);
}

bool SessionManagerStub::serveUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // done() is checked before each turn, and the 20 ms poll timeout bounds each wait. For
    // example, with ms = 500 and done() never true, the loop ends after about 25 empty polls and
    // returns false.
    while (!done() && clock.elapsed() < ms) {
        // The connections of this turn: a callback may close one, an accept
        // adds one.
        const std::vector<IceConn> polled = m_connections;
        // The connections come first in fds and the listeners after them, so listener k's entry
        // sits at index polled.size() + k.
        std::vector<pollfd> fds;
        for (IceConn c : polled)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        for (int k = 0; k < m_listenCount; ++k)
            fds.push_back({IceGetListenConnectionNumber(m_listeners[k]), POLLIN, 0});
        // A timeout or a poll error skips to the next turn; the clock check still ends the loop.
        if (::poll(fds.data(), fds.size(), 20) <= 0)
            continue;
        for (size_t k = 0; k < polled.size(); ++k)
            if (fds[k].revents & (POLLIN | POLLHUP)
                && IceProcessMessages(polled[k], nullptr, nullptr) == IceProcessMessagesIOError) {
                m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), polled[k]),
                                    m_connections.end());
                // With negotiation off, closing does not try to talk to the dead peer.
                IceSetShutdownNegotiation(polled[k], False);
                IceCloseConnection(polled[k]);
                m_client = nullptr;
            }
        for (int k = 0; k < m_listenCount; ++k)
            if (fds[polled.size() + size_t(k)].revents & POLLIN)
                acceptOn(m_listeners[k]);
    }
    // done() is evaluated once more, so the answer reflects the state after the last turn.
    return done();
}

void SessionManagerStub::saveYourself(bool shutdown, int interactStyle, int saveType)
{
    // Nothing is sent when no client has registered; the fast flag is always False.
    if (m_client)
        SmsSaveYourself(m_client, saveType, shutdown ? True : False, interactStyle, False);
}

void SessionManagerStub::die()
{
    if (m_client)
        SmsDie(m_client);
}

void SessionManagerStub::reportError(Layer layer)
{
    if (!m_client)
        return;
    IceConn conn = SmsGetIceConnection(m_client);
    int major = 0;
    // Major opcode 0 is ICE's own protocol; with it, a Ping is named as the offending message.
    int offending = ICE_Ping;
    if (layer == Layer::Xsmp) {
        // XSMP's opcode on this side: registering it again answers the one
        // SmsInitialize got.
        major = IceRegisterForProtocolReply("XSMP", "vxtest", "1.0", 0, nullptr, 0, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
        // For the XSMP layer, the error blames a SaveYourselfDone message.
        offending = SM_SaveYourselfDone;
    }
    // A negative opcode means the lookup failed, and no error is sent.
    if (major < 0)
        return;
    // The error names the last sequence number received from the client, is fatal to the protocol
    // and carries no data. The header is only buffered, hence the flush.
    IceErrorHeader(conn, major, offending, IceLastReceivedSequenceNumber(conn), IceFatalToProtocol, IceBadState, 0);
    IceFlush(conn);
}

void SessionManagerStub::drop()
{
    // The sockets end first, with nothing said on them.
    for (IceConn c : m_connections)
        ::shutdown(IceConnectionNumber(c), SHUT_RDWR);
    // SmsCleanUp frees the SmsConn; the IceConn under it is closed separately below.
    if (m_client)
        SmsCleanUp(m_client);
    m_client = nullptr;
    // Each connection is freed without shutdown negotiation, so nothing is written on the sockets
    // that were already shut.
    for (IceConn c : m_connections) {
        IceSetShutdownNegotiation(c, False);
        IceCloseConnection(c);
    }
    m_connections.clear();
}
