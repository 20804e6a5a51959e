/*
 * Builds the whole About box in its constructor: text labels, a link to the manual, the drawn
 * picture and an OK button in a two-column grid. OK has no action of its own and just closes the
 * box through closeAfter(). The last steps depend on their order: the layout must be complete
 * before fixSize() freezes the size, and the size must be final before the box is centred.
 */
#include "app/dialogs/AboutDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include "app/common/DesktopCentre.h"
#include "app/dialogs/AboutPicture.h"
#include "core/ProgramVersion.h"

namespace brickyard {

AboutDialog::AboutDialog(const QString& manualPath, Prompts& prompts, QWidget* owner)
    : BrickyardDialog(owner, prompts, tr("About Brickyard")) {
    setObjectName(QStringLiteral("frmAbout"));

    auto* lblTitle = new QLabel(tr("About Brickyard"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // font() hands back a copy, so the bold version has to be set on the label again.
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);

    auto* lblDescription =
        new QLabel(tr("Brickyard is a level editor for the NES game\nWrecking Crew."), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setMinimumWidth(266);

    auto* lblLicence = new QLabel(tr("Version %1\n\nFree software under the GNU General Public "
                                     "License, version 3 or later (%2), with no warranty.")
                                      .arg(QLatin1String(kProgramVersion), QLatin1String(kLicence)),
                                  this);
    lblLicence->setObjectName(QStringLiteral("lblLicence"));
    lblLicence->setWordWrap(true);
    lblLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A link the desktop opens; its tooltip shows the whole address.
    const QString manual = QUrl::fromLocalFile(manualPath).toString();
    // Both parts are escaped because they go into HTML: a folder "A&B" is written as "A&amp;B".
    // Filling both places with one arg() call keeps a percent code in the address from being read
    // as a place marker.
    auto* lblHomepage =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(manual.toHtmlEscaped(), tr("User manual").toHtmlEscaped()),
                   this);
    lblHomepage->setObjectName(QStringLiteral("lblHomepage"));
    lblHomepage->setTextFormat(Qt::RichText);
    lblHomepage->setOpenExternalLinks(true);
    lblHomepage->setToolTip(manual);

    auto* imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setPixmap(QPixmap::fromImage(AboutPicture()));
    imgAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgAbout->setFixedSize(kAboutPictureWidth, kAboutPictureHeight);

    auto* cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    closeAfter(cmdOK);

    // Title and description across the top, the version and licence and the
    // picture at the right below them, the link at the bottom left and OK at the bottom right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTitle, 0, 0, 1, 2);
    layout->addWidget(lblDescription, 1, 0, 1, 2);
    layout->addWidget(lblLicence, 2, 0);
    layout->addWidget(imgAbout, 2, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(lblHomepage, 3, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(cmdOK, 3, 1, Qt::AlignRight);
    // The picture is 54 pixels high and sits at the top of this row, so a minimum of 62 leaves at
    // least 8 pixels free below it.
    layout->setRowMinimumHeight(2, kAboutPictureHeight + 8);
    // Spare width goes to the text column, which keeps the picture and OK at the right edge.
    layout->setColumnStretch(0, 1);

    cmdOK->setFocus();
    fixSize();
    CentreOnDesktop(*this);
}

} // namespace brickyard
