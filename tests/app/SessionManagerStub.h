#pragma once

// The session manager of a desktop, as small as a test needs: it takes one
// client's registration over XSMP and asks it to save (a checkpoint, or the
// end of the session), then to die. SESSION_MANAGER=address() in a program's
// environment makes it register here.

#include <QByteArray>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <functional>
#include <vector>

class SessionManagerStub {
public:
    SessionManagerStub();
    ~SessionManagerStub();
    SessionManagerStub(const SessionManagerStub&) = delete;
    SessionManagerStub& operator=(const SessionManagerStub&) = delete;

    bool listening() const { return !m_address.isEmpty(); }
    const QByteArray& address() const { return m_address; }

    // Serves the connections until done() is true or ms have passed; done()'s
    // last answer.
    bool serveUntil(const std::function<bool()>& done, int ms);

    bool registered() const { return m_client != nullptr; }
    // Asks the client to save: the end of the session when shutdown is set,
    // else a checkpoint (the session goes on). interactStyle says whether the
    // user may be asked (SmInteractStyleAny) or not (SmInteractStyleNone); a
    // save of type SmSaveLocal asks for the restart state only.
    void saveYourself(bool shutdown, int interactStyle, int saveType = SmSaveBoth);
    int savesDone() const { return m_savesDone; }
    void die();
    // Reports an error in the client's last message, fatal to the protocol:
    // one of ICE itself, or one of XSMP on top of it.
    enum class Layer { Ice, Xsmp };
    void reportError(Layer layer);
    // Every connection gone at once, as when the manager crashes.
    void drop();

private:
    static Status newClient(SmsConn, SmPointer, unsigned long*, SmsCallbacks*, char**);
    static Status registerClient(SmsConn, SmPointer, char*);
    static void interactRequest(SmsConn, SmPointer, int);
    static void interactDone(SmsConn, SmPointer, Bool);
    static void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool);
    static void saveYourselfPhase2Request(SmsConn, SmPointer);
    static void saveYourselfDone(SmsConn, SmPointer, Bool);
    static void closeConnection(SmsConn, SmPointer, int, char**);
    static void setProperties(SmsConn, SmPointer, int, SmProp**);
    static void deleteProperties(SmsConn, SmPointer, int, char**);
    static void getProperties(SmsConn, SmPointer);

    void acceptOn(IceListenObj listener);

    int m_listenCount = 0;
    IceListenObj* m_listeners = nullptr;
    QByteArray m_address;
    std::vector<IceConn> m_connections;
    SmsConn m_client = nullptr;
    int m_savesDone = 0;
};
