// The GRRF of a termination run, generated unattended at the end of the run
// by the GRRF generation module when FGTS Digital applies.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

const char* const kModuloGRRF = "TnmoxDPGerarGRRF";
// Says where the termination's FGTS goes instead: no routine of this
// installation makes the GRRF.
const char* const kGRRFNaoGerada =
    "GRRF não gerada: a geração da GRRF não está disponível nesta instalação. No FGTS Digital, o FGTS "
    "rescisório é recolhido pela guia emitida no portal do FGTS Digital, a partir do desligamento (S-2299) "
    "enviado ao eSocial.";

}  // namespace

bool TmoxOCalculo::EhFGTSDigital(pl::TDateTime data) {
  return data != 0 && TnMoxUtilFGTSDigital::New()->EhFGTSDigital(data);
}

void TmoxOCalculo::GerarGRRFAutomaticamente() {
  TCalculoContainer& c = *FContainer;
  if (!EhFGTSDigital(c.FDataDemFunc)) return;
  if (!pl::ClasseRegistrada(kModuloGRRF)) {
    // Never a silent success: the user must know the GRRF is still to be made.
    if (c.FGerenteAviso != nullptr) {
      c.FGerenteAviso->AddTituloMensagem("GRRF", pl::ntMsgConfirmacao);
      c.FGerenteAviso->AddAviso(kGRRFNaoGerada, c.FCodigoEmpresa, c.FCodigoFuncContr);
    }
    AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, kGRRFNaoGerada);
    return;
  }
  pl::TnComponent* componente = pl::CriarDMNovo(kModuloGRRF);
  struct TDestruir {
    pl::TnComponent*& dm;
    ~TDestruir() {
      if (dm != nullptr) pl::DestruirDMDefinitivo(dm);
    }
  } destruir{componente};
  auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(componente);
  if (dm == nullptr) throw pl::Exception("A classe \"" + std::string(kModuloGRRF) + "\" não é do tipo esperado.");
  dm->FNaoGravarIniParams = true;  // started by the run, not by the user
  dm->SetMsgTreeExibir(false);
  const int sim = static_cast<int>(pl::TnNaoSim::nsSim), nao = static_cast<int>(pl::TnNaoSim::nsNao);
  dm->Item("pDataRecol").SetAsDate(c.FDataPgto);
  dm->Item("Empresas").SetAsString(std::to_string(c.FCodigoEmpresa));
  dm->Item("Funcs").SetAsString(c.FFuncs);
  dm->Item("pComplementar").SetAsInteger(c.FRescisaoComplementar);
  dm->Item("pValidacaoExterna").SetAsInteger(sim);
  dm->Item("pComplementares").SetAsInteger(c.FCodigoTipoCalc == tncfRescisaoCompl ? sim : nao);
  dm->Executar();
  const std::string mensagens = dm->MsgTreeProprio().ParaTexto();
  if (!mensagens.empty() && c.FGerenteAviso != nullptr)
    c.FGerenteAviso->AddInformacao(mensagens, c.FCodigoEmpresa, c.FCodigoFuncContr);
}
