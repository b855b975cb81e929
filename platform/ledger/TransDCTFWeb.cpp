/*
 * Decides whether the DCTFWeb is transmitted immediately by comparing a date with the start of
 * periodic events for a company's phasing group. RegraVigente answers for the active company and
 * fixes the answer in a TnRegra object. TransmissaoDCTFWebVigente uses that rule for a blank
 * selection and otherwise walks the selected companies itself.
 */
#include "platform/ledger/TransDCTFWeb.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialSST.h"

namespace pl {

namespace {

class TnRegra : public IRegraTransDCTFWeb {
 public:
  explicit TnRegra(bool imediata) : imediata_(imediata) {}
  bool TransmissaoImediata() const override { return imediata_; }

 private:
  bool imediata_;
};

class TnTransDCTFWeb : public ITransDCTFWeb {
 public:
  std::unique_ptr<IRegraTransDCTFWeb> RegraVigente(TDateTime data) override {
    // A blank or non-numeric variable becomes 0, which skips the lookup and leaves the answer at
    // no.
    const int empresa = StrToIntDef(Trim(PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    bool imediata = false;
    if (empresa > 0) {
      const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(empresa, true);
      const TDateTime inicio = PegarDataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 3);
      imediata = cfg.Existe && inicio != 0 && DateOf(data) >= inicio;
    }
    return std::make_unique<TnRegra>(imediata);
  }
};

}  // namespace

std::unique_ptr<ITransDCTFWeb> TTransDCTFWeb::New() { return std::make_unique<TnTransDCTFWeb>(); }

bool TTransDCTFWeb::TransmissaoDCTFWebVigente(std::string_view empresas, TDateTime compet) {
  // The temporary component and rule live until the end of the full expression, so the chain needs
  // no variables.
  if (Trim(empresas).empty()) return New()->RegraVigente(compet)->TransmissaoImediata();
  auto lista = CriarListaEmpresa(empresas);
  bool alguma = false;
  for (lista->First(); !lista->Eof(); lista->Next()) {
    const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(lista->FieldByName("CODIGOEMPRESA")->AsInteger(), true);
    // A company without configuration decides nothing; if all are like that, alguma stays false.
    if (!cfg.Existe) continue;
    const TDateTime inicio = PegarDataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 3);
    // One company that has not started settles the whole selection, even after others have passed.
    if (inicio == 0 || DateOf(compet) < inicio) return false;
    alguma = true;
  }
  return alguma;
}

int TTransDCTFWeb::RespostaPadrao(std::string_view empresas, TDateTime compet) {
  return TransmissaoDCTFWebVigente(empresas, compet) ? 1 : 0;
}

}  // namespace pl
