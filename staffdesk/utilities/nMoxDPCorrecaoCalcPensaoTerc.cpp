// "Calculo Pensão Judicial Terceiros": the missing alimony rows of payments
// to third parties (CALCULOPENSAOTERC) for one company and a range of
// months: each payment's deduction (service 9053) split in equal parts among
// the third party's beneficiaries. Rows that exist are left as they are.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

constexpr int kServicoPensao = 9053;

// The statement of one month: payments with a deduction, one row per
// beneficiary that has none yet.
std::string SqlCalculoPensao(const std::string& sequencia, const std::string& filtroTerc) {
  pl::TMontarSQLsMergeOrUpsert m;
  m.SetTabela("CALCULOPENSAOTERC", "D")
      .SetColunas("CODIGOEMPRESA, CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ, VALOR, DATAPGTO, ORIGEMDADO")
      .SetAliasOrigem("O")
      .SetValores("O.CODIGOEMPRESA, O.CODIGOTERC, O.COMPET, O.SEQTERCEIROPGTO, O.CODIGOBENEF, O.SEQ, O.VALORPENSAO, "
                  "O.DATAPGTO, O.ORIGEMDADO")
      .SetCondicao("D.CODIGOEMPRESA = O.CODIGOEMPRESA  AND D.CODIGOTERC = O.CODIGOTERC  AND D.COMPET = O.COMPET  AND "
                   "D.SEQTERCEIROPGTO = O.SEQTERCEIROPGTO  AND D.CODIGOBENEF = O.CODIGOBENEF  AND D.DATAPGTO = "
                   "O.DATAPGTO")
      .SetChave("CODIGOEMPRESA, CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ")
      .SetSQLOrigem(
          "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, %0:s SEQ, P.CODIGOBENEF, T.SEQ SEQTERCEIROPGTO, "
          "COALESCE(COALESCE(PJU.VALOR, 0) / PJQ.QTD, 0) VALORPENSAO, T.DATAPGTO, T.ORIGEMDADO FROM TERCEIROPGTO T "
          "LEFT JOIN TERCEIROPGTOSERVICO PJU ON PJU.CODIGOEMPRESA = T.CODIGOEMPRESA AND PJU.CODIGOTERC = T.CODIGOTERC "
          "AND PJU.COMPET = T.COMPET AND PJU.SEQ = T.SEQ AND PJU.CODIGOSERVICO = %1:d "
          "JOIN PENSAOJUDTERC P ON P.CODIGOEMPRESA = T.CODIGOEMPRESA AND P.CODIGOTERC = T.CODIGOTERC "
          "JOIN (SELECT SUB.CODIGOEMPRESA, SUB.CODIGOTERC, COUNT(SUB.CODIGOBENEF) QTD FROM PENSAOJUDTERC SUB "
          "GROUP BY SUB.CODIGOEMPRESA, SUB.CODIGOTERC) PJQ ON PJQ.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
          "PJQ.CODIGOTERC = T.CODIGOTERC WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA %2:s AND T.DATAPGTO BETWEEN "
          ":PDATAINI AND :PDATAFINAL AND COALESCE(PJU.VALOR, 0) > 0"
          // The sequence makes every source row new to the key: the match
          // columns decide on both databases.
          " AND NOT EXISTS (SELECT 1 FROM CALCULOPENSAOTERC X WHERE X.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
          "X.CODIGOTERC = T.CODIGOTERC AND X.COMPET = T.COMPET AND X.SEQTERCEIROPGTO = T.SEQ AND X.CODIGOBENEF = "
          "P.CODIGOBENEF AND X.DATAPGTO = T.DATAPGTO)");
  return pl::Format(m.toSQL(), {pl::Variant(sequencia), pl::Variant(kServicoPensao), pl::Variant(filtroTerc)});
}

}  // namespace

class TnMoxDPCorrecaoCalcPensaoTerc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Calculo Pensão Judicial Terceiros";
  }

  void ValidarDados() {
    if (Item("pDataInicial").GetAsDate() > Item("pDataFinal").GetAsDate())
      throw pl::EnParam(Item("pDataFinal"), "Data final não pode ser menor que a data de inicial");
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    ValidarDados();
    const pl::TnNoMsg topo = MsgTree(pl::ntMsgConfirmacao, "Processo de Correção do Calculo Pensão Judicial");
    const pl::TDateTime inicial = pl::DateOf(Item("pDataInicial").GetAsDate());
    const pl::TDateTime final = pl::DateOf(Item("pDataFinal").GetAsDate());
    const int empresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
    auto progresso = pl::CriarProgresso();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(pl::MonthsBetween(final, inicial), "Aguarde...");
    const std::string sql = SqlCalculoPensao(pl::GetGenCommand("GEN_SEQCALCULOPENSAOTERC"),
                                             pl::FilterInterval("T.CODIGOTERC", pl::Trim(Param("pCodigoTerc"))));
    pl::ControleUsuario()->ValidarAcaoUsuarioMox(empresa, 0, pl::StartOfTheMonth(inicial),
                                                 pl::DateOf(pl::EndOfTheMonth(final)));
    const bool converte = pl::GetModo(pl::TnModo::PodeOnSQLConverte);
    struct TRestaurar {
      bool v;
      ~TRestaurar() { pl::SetModo(pl::TnModo::PodeOnSQLConverte, v); }
    } restaurar{converte};
    pl::SetModo(pl::TnModo::PodeOnSQLConverte, false);
    pl::TTransacao t;
    try {
      for (pl::TDateTime d = inicial; final > d; d = pl::IncMonth(d, 1)) {
        progresso->IncProgressoTotal("Incluindo registro na competência " + pl::DateToStr(pl::StartOfTheMonth(d)),
                                     1);
        pl::ExecutarSQLDireto(sql, pl::VarArrayOf({pl::Variant(empresa),
                                                   pl::Variant::FromDate(pl::StartOfTheMonth(d)),
                                                   pl::Variant::FromDate(pl::EndOfTheMonth(d))}));
      }
      MsgTree(pl::ntMsgConfirmacao, "Concluído com sucesso!", topo);
      t.Commit();
    } catch (...) {
      MsgTree(pl::ntMsgErro, "Ocorreu um erro no momento de inserir as informações", topo);
      throw;
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoCalcPensaoTerc::Form[] = {
    {.Alias = "pDataInicial", .Dicionario = "DATAINICIAL"},
    {.Alias = "pDataFinal", .Dicionario = "DATAFINAL"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa"},
    {.Alias = "pCodigoTerc", .Dicionario = "CodigoTerc", .ConsultMultSelect = true},
};

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoCalcPensaoTerc::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoCalcPensaoTerc);
