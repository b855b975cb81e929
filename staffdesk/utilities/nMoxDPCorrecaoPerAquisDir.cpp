// "Correções Períodos Aquisitivos Diretores": the vacation receipts and
// acquisition periods of contracts without vacation entitlement (director
// types '04' and '08', or a type without an entitlement code) are deleted,
// both in one transaction.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

class TnMoxDPCorrecaoPerAquisDir : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const std::string empresas = pl::Trim(Param("pCodigoEmpresa"));
    const std::string condicao = empresas.empty() ? std::string() : pl::FilterInterval("COR.CODIGOEMPRESA", empresas);
    const pl::TnNoMsg titulo =
        MsgTree(pl::ntMsgInformacao, "Processo de Correção do Período Aquisitivo Diretores");
    static const char* const kSemDireito =
        " COR WHERE COR.CODIGOFUNCCONTR = (SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F INNER JOIN TIPOCONTRATO TC ON "
        "TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = COR.CODIGOEMPRESA AND COR.CODIGOFUNCCONTR = "
        "F.CODIGOFUNCCONTR AND (TC.TIPOCONTR IN ('04', '08') OR TC.CODIGODIRFERIAS IS NULL))";
    try {
      pl::TTransacao t;
      const auto recibos = pl::ExecutarSQLDireto(std::string("DELETE FROM RECIBOFERIAS") + kSemDireito + condicao);
      if (recibos > 0)
        MsgTree(pl::ntMsgConfirmacao, "Excluído " + std::to_string(recibos) + " registro(s) do Recibo de Férias",
                titulo);
      const auto periodos = pl::ExecutarSQLDireto(std::string("DELETE FROM PERIODOAQUIS") + kSemDireito + condicao);
      t.Commit();
      MsgTree(pl::ntMsgConfirmacao,
              periodos == 0 ? std::string("Nenhum registro do Período Aquisitivo necessita de correção.")
                            : "Corrigido com sucesso. Excluído " + std::to_string(periodos) +
                                  " registro(s) do Período Aquisitivo",
              titulo);
    } catch (const std::exception&) {
      MsgTree(pl::ntMsgErro, "Não foi possível excluir dados do Período Aquisitivo. Processo cancelado.", titulo);
      SetarIconErro(titulo);
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoPerAquisDir::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoPerAquisDir::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoPerAquisDir);
