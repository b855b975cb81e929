#pragma once
// The FGTS debit module as the SEFIP run drives it: created by class name
// ("TnMoxDPGerarDebitoFGTS") through the class registry, its parameter items
// set per company, its per-employee FGTS list filled by the worker walk, and
// run once per company or establishment.
//
// Besides its parameter items the run sets three properties of the module
// and empties its per-employee list; the module's unit tells the run how
// (RegistrarLigacaoDebitoFGTS), so the run needs no more of it than a
// parameter screen.
#include <functional>

namespace pl {
class TnComponent;
class TnClientDataSet;
class TnDMDovodOroza;
}  // namespace pl

// Class name under which the FGTS debit module is registered.
inline constexpr const char* kClasseDebitoFGTS = "TnMoxDPGerarDebitoFGTS";

struct TnLigacaoDebitoFGTS {
  // Sets TipoArq (external value of the file type), EhFGTSDigital and
  // EhPrimeiraExec of the module.
  std::function<void(pl::TnDMDovodOroza& dm, int tipoArq, bool ehFGTSDigital, bool ehPrimeiraExec)>
      SetPropriedades;
  // The module's per-employee FGTS list (cdsFGTSFunc).
  std::function<pl::TnClientDataSet&(pl::TnDMDovodOroza& dm)> cdsFGTSFunc;
};

// Installs the link (the module's unit does it when it loads); an empty
// link removes it.
void RegistrarLigacaoDebitoFGTS(TnLigacaoDebitoFGTS ligacao);
// The link installed; raises "TnMoxDPGerarDebitoFGTS.cdsFGTSFunc: não
// disponível ainda" while there is none.
const TnLigacaoDebitoFGTS& LigacaoDebitoFGTS();
