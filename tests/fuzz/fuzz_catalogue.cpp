// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue loader on any bytes: never crashes, every lookup gives a text.
#include "FuzzDrive.h"
#include "core/text/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const orvex::Catalogue catalogue = orvex::Catalogue::fromData(orvex::fuzz::input(data, size));
    for (int index : catalogue.indices()) {
        for (int language = 0; language < orvex::Catalogue::LanguageCount; ++language)
            (void)catalogue.text(index, language, orvex::CatalogueWindow::Analysis);
    }
    return 0;
}
