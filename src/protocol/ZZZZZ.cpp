#include "protocol/ZZZZZ.h"

#include "protocol/A____A.h"

#include <QSaveFile>

namespace ZZZZZ {

bool Save_File(const QString& path, const QByteArray& data)
{
    return Save_FileWith(path, [&data](QIODevice& out) { return out.write(data) == data.size(); });
}

bool Save_FileWith(const QString& path, const std::function<bool(QIODevice&)>& body)
{
    if (path.isEmpty())
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Under the Windows layout the data start at offset 1; the loader drops that byte.
    if (!A____A::MacX && f.write("\0", 1) != 1) {
        f.cancelWriting();
        return false;
    }
    if (!body(f)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool Save_Settings(const QString& path, const QByteArray& data)
{
    return Save_File(path, data);
}

} // namespace ZZZZZ
