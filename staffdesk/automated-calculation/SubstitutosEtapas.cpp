#include "staffdesk/automated-calculation/SubstitutosEtapas.h"

#include <span>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Substitutos.h"
#include "platform/ui/MessageTree.h"

namespace staffdesk {

namespace {

// How a stand-in writes its step's statuses.
enum TnStatusSubstituto {
  ssNenhum,         // the caller writes them (reports)
  ssNaoDisponivel,  // the step is not done: an error for every company of the run
};

std::string Lista(const std::vector<std::pair<std::string, std::string>>& valores) {
  std::string r;
  for (const auto& [a, v] : valores) r += (r.empty() ? "" : "; ") + a + "=" + v;
  return r;
}

void Registrar(pl::ITreeMessager* arvore, const std::string& classe,
               const std::vector<std::pair<std::string, std::string>>& valores) {
  if (arvore) arvore->MsgTree(pl::ntMsgInformacao, classe + " (substituto) recebeu: " + Lista(valores));
}

class TnMoxDPEtapaSubstituta : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    FVisualDinamico = true;
    SetMsgTreeExibir(true);
  }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::vector<std::pair<std::string, std::string>> valores;
    for (const pl::ParamItemDef& d : FormParams()) valores.emplace_back(d.Alias, Param(d.Alias));
    Registrar(GetMsgTreeLista(), ClassName(), valores);
    const auto etapa = static_cast<pl::TnEtapaCalcAuto>(Etapa());
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    if (Modo() == ssNaoDisponivel) {
      const std::string msg = ClassName() + ".Executar: não disponível ainda";
      if (c.CodigoConfig != 0) {
        // A step of an automated run: nothing was calculated, so no company
        // may take the step for done.
        c.AtualizarStatusEtapaConfigTodasEmp(etapa, pl::tsecaErro, msg);
        MsgTree(pl::ntMsgErro, msg);
      } else {
        // Called by another process (the federal taxes' apuração): it goes
        // on without this part, and says so.
        MsgTree(pl::ntMsgAviso, "Processo " + ClassName() + " não executado (não existe neste sistema): esta parte não "
                                "foi calculada.");
      }
    }
  }

 protected:
  virtual int Etapa() const = 0;
  virtual TnStatusSubstituto Modo() const = 0;
};

}  // namespace

#define PL_ITEM(a) {.Alias = a, .Caption = a}

#define ETAPA_SUBSTITUTA(Classe, etapa, modo, ...)                                       \
  class Classe : public TnMoxDPEtapaSubstituta {                                         \
   public:                                                                               \
    std::span<const pl::ParamItemDef> FormParams() const override { return Form; }       \
                                                                                         \
   protected:                                                                            \
    int Etapa() const override { return etapa; }                                         \
    TnStatusSubstituto Modo() const override { return modo; }                            \
                                                                                         \
   private:                                                                              \
    static constexpr pl::ParamItemDef Form[] = {__VA_ARGS__};                            \
  };

// Substituto: the union contribution debit calculation of the suite, which no generator here
// makes — lists what it receives and records the step as an error for every company.
ETAPA_SUBSTITUTA(TnmoxDPCalculoGRCSFunc, pl::tCalculoSindical, ssNaoDisponivel, PL_ITEM("pDataInicial"),
                 PL_ITEM("pDataFinal"), PL_ITEM("TipoGRCS1"), PL_ITEM("CodigoGrupoProc"), PL_ITEM("Empresas"),
                 PL_ITEM("Funcs"), PL_ITEM("Sinds"), PL_ITEM("pImprimirRel"))

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoGRCSFunc);
