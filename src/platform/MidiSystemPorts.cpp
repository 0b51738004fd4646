/*
 * Lists the system's MIDI ports under their full RtMidi names, leaving out ports whose client this
 * program registered as its own. Names are split into a client (model) part and a port part. On
 * ALSA the trailing " client:port" numbers are stripped first. JACK listings go through
 * JackSession, and other APIs use throwaway RtMidiIn or RtMidiOut listers.
 */
#include "platform/MidiSystemPorts.h"

#include "platform/JackSession.h"

#include <QRegularExpression>
#include <QSet>


namespace MidiSystemPorts {

namespace {

// Function-local static, so it is built on first use; addOwnClient fills it, and isOwn and the
// listings read it.
QSet<QString>& ownClients()
{
    static QSet<QString> s;
    return s;
}

// Used as the error callback, so listing problems are neither thrown nor printed.
void quiet(RtMidiError::Type, const std::string&, void*) {}

// ALSA adds " client:port" numbers, which change from run to run.
QString withoutAlsaNumbers(const QString& s)
{
    // For example, "Synth:Out 20:0" becomes "Synth:Out".
    static const QRegularExpression numbers(QStringLiteral(" \\d+:\\d+$"));
    QString out = s;
    out.remove(numbers);
    return out;
}

QString clientPart(RtMidi::Api api, const std::string& fullName)
{
    QString s = QString::fromStdString(fullName);
    if (api == RtMidi::LINUX_ALSA)
        s = withoutAlsaNumbers(s);
    const int colon = s.indexOf(u':');
    // The text before the first colon is the client; a name without a colon has none and is never
    // counted as own.
    return colon < 0 ? QString() : s.left(colon);
}

} // namespace

namespace {
template <typename Lister> std::vector<std::string> namesOf(RtMidi::Api api)
{
    std::vector<std::string> out;
    // A temporary client named "vxlister" is created only to read names; each call lists afresh.
    Lister lister(api, "vxlister");
    lister.setErrorCallback(quiet, nullptr);
    const unsigned n = lister.getPortCount();
    for (unsigned i = 0; i < n; ++i) {
        const std::string name = lister.getPortName(i);
        if (!name.empty() && !isOwn(api, name))
            out.push_back(name);
    }
    return out;
}
} // namespace

std::vector<std::string> list(RtMidi::Api api, bool sources)
{
    if (api == RtMidi::RTMIDI_DUMMY)
        return {};
    // On JACK, names come from a session instead of an RtMidi client.
    if (api == RtMidi::UNIX_JACK && JackSession::supported()) {
        // On the program's own client; a lister client of its own only when
        // nothing holds one open.
        auto session = JackSession::acquire(QStringLiteral("vxlister"));
        std::vector<std::string> out;
        if (session)
            for (auto& name : session->ports(sources))
                if (!isOwn(api, name))
                    out.push_back(std::move(name));
        return out;
    }
    try {
        // Any RtMidi failure to create the lister gives an empty list.
        return sources ? namesOf<RtMidiIn>(api) : namesOf<RtMidiOut>(api);
    } catch (const RtMidiError&) {
        return {};
    }
}

std::pair<QByteArray, QByteArray> split(RtMidi::Api api, const std::string& fullName)
{
    QString s = QString::fromStdString(fullName);
    if (api == RtMidi::LINUX_ALSA)
        s = withoutAlsaNumbers(s);
    if (api != RtMidi::LINUX_ALSA && api != RtMidi::UNIX_JACK)
        return {QByteArray(), s.toLatin1()};
    const int colon = s.indexOf(u':');
    if (colon < 0)
        return {QByteArray(), s.toLatin1()};
    // On ALSA, "Synth:Out 20:0" gives model "Synth" and name "Out".
    return {s.left(colon).toLatin1(), s.mid(colon + 1).toLatin1()};
}

void addOwnClient(const QString& clientName)
{
    ownClients().insert(clientName);
}

bool isOwn(RtMidi::Api api, const std::string& fullName)
{
    const QString client = clientPart(api, fullName);
    if (client.isEmpty())
        return false;
    if (ownClients().contains(client))
        return true;
    // JACK renames a second client of the same name "name-01".
    static const QRegularExpression suffix(QStringLiteral("-\\d+$"));
    QString base = client;
    base.remove(suffix);
    // "abc-01" is own when "abc" was registered; a client with no such suffix goes no further than
    // the first check.
    return base != client && ownClients().contains(base);
}

} // namespace MidiSystemPorts
