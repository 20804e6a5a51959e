#pragma once

#include <QStringList>

#include "app/controls/LinkUrlLabel.h"

namespace brickyard::fixtures {

// Catches the addresses link labels hand to the desktop, for one test,
// instead of opening them.
class OpenedAddresses {
public:
    OpenedAddresses()
        : previous(TLinkUrlLabel::setUrlOpener(
              [this](const QString& address) { addresses.append(address); })) {}
    ~OpenedAddresses() { TLinkUrlLabel::setUrlOpener(previous); }
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    QStringList addresses;

private:
    TLinkUrlLabel::UrlOpener previous;
};

} // namespace brickyard::fixtures
