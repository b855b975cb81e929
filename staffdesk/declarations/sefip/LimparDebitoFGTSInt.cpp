// Substituto: the clearing module of FGTS debits — deletes the debits of its items still in the initial
// situation, with their rows per employee, and lists what it removed.
#include <span>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "staffdesk/declarations/DeclaracaoTela.h"

namespace staffdesk {

// Works without a form of its own: the items carry only aliases. Executar turns them into
// conditions, selects the matching debits first and then deletes them one by one, with a message
// for each.
class TnMoxDPLimparDebitoFGTSInt : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override { return kItens; }
  void Executar() override {
    // Both dates are required: an empty or unreadable one raises the error before anything is
    // selected or deleted.
    pl::TDateTime ini = 0, fim = 0;
    if (!pl::TryStrToDateTime(pl::Trim(Param("pDataInicial")), ini) ||
        !pl::TryStrToDateTime(pl::Trim(Param("pDataFinal")), fim))
      throw pl::Exception("Período inválido para a limpeza dos débitos de FGTS.");
    std::string cond = pl::FilterInterval("D.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")));
    // Zero, empty or non-numeric text means no condition on the tax; only a positive code narrows
    // the selection.
    const int imposto = pl::StrToIntDef(pl::Trim(Param("pCodigoImposto")), 0);
    if (imposto > 0) cond += " AND D.CODIGOIMPOSTO = " + std::to_string(imposto);
    // The fallback is -1 because 0 is a variation that can be asked for: "0" adds the condition
    // D.VARIACAOIMPOSTO = 0, while an empty item adds none.
    const int variacao = pl::StrToIntDef(pl::Trim(Param("pVariacaoImposto")), -1);
    if (variacao >= 0) cond += " AND D.VARIACAOIMPOSTO = " + std::to_string(variacao);
    cond += pl::FilterInterval("D.CODIGOESTAB", pl::Trim(Param("pCodigoEstab")));
    // DateOf drops the time of day, so 10/03 15:30 is bound as 10/03 at midnight, at both ends of
    // the period.
    const pl::Variant datas =
        pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(ini)), pl::Variant::FromDate(pl::DateOf(fim))});
    // Only debits with situation 1 are selected; this condition is what keeps debits in other
    // situations from being deleted.
    auto ds = pl::ExecutarSQL("SELECT D.CODIGOEMPRESA, D.CHAVEDEBITOFGTS FROM DEBITOFGTS D WHERE D.SITUACAODEBITO = 1 "
                              "AND D.DATALCTOCTR BETWEEN :I AND :F" + cond + " ORDER BY 1, 2",
                              datas);
    TnTransacaoDeclaracao tr;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::string e = ds->Fields(0)->AsString(), k = ds->Fields(1)->AsString();
      // The employee rows go before their debit, so none is ever left pointing to a debit already
      // gone.
      pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = " + e + " AND CHAVEDEBITOFGTS = " + k);
      pl::ExecutarSQLDireto("DELETE FROM DEBITOFGTS WHERE CODIGOEMPRESA = " + e + " AND CHAVEDEBITOFGTS = " + k);
      MsgTree(pl::ntMsgExclusao, "TnMoxDPLimparDebitoFGTSInt (substituto): débito " + k + " da empresa " + e +
                                     " (imposto " + Param("pCodigoImposto") + ") excluído");
    }
    // One commit covers the whole list: an error at any debit leaves the loop before this line, so
    // the deletions made until then are not committed.
    tr.Commit();
  }

 private:
  static constexpr pl::ParamItemDef kItens[] = {
      {.Alias = "pDataInicial"},     {.Alias = "pDataFinal"},          {.Alias = "pCodigoEmpresa"},
      {.Alias = "pCodigoEstab"},     {.Alias = "pCodigoFuncContr"},    {.Alias = "pCodigoGrupoImposto"},
      {.Alias = "pCodigoImposto"},   {.Alias = "pVariacaoImposto"},    {.Alias = "pCodigoFPAS"}};
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPLimparDebitoFGTSInt);
