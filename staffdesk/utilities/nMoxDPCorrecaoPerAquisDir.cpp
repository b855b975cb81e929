// "Correções Períodos Aquisitivos Diretores": the vacation receipts and
// acquisition periods of contracts without vacation entitlement (director
// types '04' and '08', or a type without an entitlement code) are deleted,
// both in one transaction. A calculated receipt goes by the road of a
// removal: every row it wrote, in every month, as the calculation removes a
// withdrawn receipt; then the monthly payrolls that show its share and what
// was handed out from it are named.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/results/nmoxOFontesRemovidas.h"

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
    std::vector<TnFonteAlterada> removidos;
    try {
      pl::TTransacao t;
      // The calculated receipts' results first (a termination's receipts,
      // kind 3, are the termination's).
      auto calculados = pl::ExecutarSQL(
          std::string(
              "SELECT COR.CODIGOEMPRESA, COR.CODIGOFUNCCONTR, COR.DATAINICIAL, COR.DATAINICIALFERIAS, "
              "COALESCE(COR.SEQRECIBOFERIAS, 1) FROM RECIBOFERIAS") +
          kSemDireito + condicao + " AND COALESCE(COR.TIPORECIBO, 0) <> 3 ORDER BY 1, 2, 4, 3, 5");
      for (calculados->First(); !calculados->Eof(); calculados->Next()) {
        const TnFonteAlterada f = FonteDoRecibo(
            {calculados->Fields(0)->AsInteger(), calculados->Fields(1)->AsInteger(),
             pl::DateOf(calculados->Fields(2)->AsDateTime()), pl::DateOf(calculados->Fields(3)->AsDateTime()),
             calculados->Fields(4)->AsInteger()},
            0, tncfFerias);
        const std::int64_t linhas = RemoverResultadosDaFonte(f);
        if (linhas <= 0) continue;
        removidos.push_back(f);
        MsgTree(pl::ntMsgConfirmacao,
                "O " + DescreverFonte(f) + " foi excluído com os seus resultados (" + std::to_string(linhas) +
                    (linhas == 1 ? " linha)." : " linhas)."),
                titulo);
      }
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
      return;
    }
    // The payrolls that show a removed receipt's share, what was handed out
    // from them (bank files, eSocial events, debits) and what read them.
    if (!removidos.empty()) {
      pl::TnAviso aviso(GetMsgTreeLista());
      NomearFontesRemovidas(removidos, aviso);
      aviso.Listar();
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
