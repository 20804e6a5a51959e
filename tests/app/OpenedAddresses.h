#pragma once

#include <QStringList>

#include "app/controls/LinkLabel.h"

namespace brickyard::fixtures {

// Catches the addresses link labels hand to the desktop, for one test,
// instead of opening them.
class OpenedAddresses {
public:
    OpenedAddresses()
        : previous(LinkLabel::setUrlOpener(
              [this](const QString& address) { addresses.append(address); })) {}
    ~OpenedAddresses() { LinkLabel::setUrlOpener(previous); }
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    QStringList addresses;

private:
    LinkLabel::UrlOpener previous;
};

} // namespace brickyard::fixtures
