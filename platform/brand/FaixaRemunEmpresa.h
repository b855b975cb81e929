#pragma once
// Whether a company works with remuneration bands (its company setting).
namespace pl {

// CFGEMPRESAMOX.UTILFAIXAREMUN is 1; false for a company without settings.
bool EmpresaUtilizaFaixaRemun(int empresa);

}  // namespace pl
