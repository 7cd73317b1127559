import QtQuick
import Vornix

UiText {
    size: 24
    font.family: "IBM Plex Serif"
    lineHeightMode: Text.FixedHeight
    lineHeight: Math.round(size * 1.15)
}
