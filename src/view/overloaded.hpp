#pragma once
// Builds a visitor from lambdas, so std::visit over a chip names every kind or fails to compile.

namespace vornix {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace vornix
