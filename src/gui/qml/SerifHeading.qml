import QtQuick
import Vornix

UiText {
    size: 24
    font.family: "IBM Plex Serif"
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(size * 1.15)
    // Qt keeps the font's taller natural height when the fixed line height is smaller.
    height: Math.max(1, lineCount) * lineHeight
}
