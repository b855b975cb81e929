// Substituto: the agreement's draft calculation screen, of another module of the suite — this one takes the
// values a check screen hands over and records them in the message tree; it calculates nothing.
#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/TipoMensagem.h"

namespace staffdesk {

class TnMoxDPCalculoDissidio : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    MsgTree(pl::ntMsgInformacao, "Cálculo Rascunho Dissídio não executado: pCodigoEmpresa=" + Param("pCodigoEmpresa") +
                                     "; pCodigoSindDissidio=" + Param("pCodigoSindDissidio") + "; pFuncs=" +
                                     Param("pFuncs") + "; pCodigoPerCalculo=" + Param("pCodigoPerCalculo") +
                                     "; pCalcularCompetSeparada=" + Param("pCalcularCompetSeparada"));
  }

 private:
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa"},
      {.Alias = "pCodigoSindDissidio", .Dicionario = "CodigoSindDissidioEmp"},
      {.Alias = "pFuncs", .Dicionario = "CodigoFuncContr"},
      {.Alias = "pCodigoPerCalculo", .Dicionario = "CodigoPerCalculo"},
      {.Alias = "pCalcularCompetSeparada"},
  };
};

PL_REGISTER_CLASS(TnMoxDPCalculoDissidio);

}  // namespace staffdesk
