#pragma once

// The fonts bundled with the program (Liberation Sans, the Material Icons font, the Symbola emoji
// font), so every machine draws and lays out alike.
namespace BundledFonts {

// Keeps copies installed on the computer of the icon and emoji fonts out of the font database, so
// the bundled ones are the only ones: another version may lack glyphs the program relies on, or
// draw them in other sizes. Runs before the application object exists, which builds the database.
void leaveOutInstalledCopies();

// Adds every bundled font to the font database.
void add();

}  // namespace BundledFonts
