// "Correção Integração Férias X Cálculo - Competência Ajuste": the vacation
// discount rows (FERIASEVDCTO) of every period of an adjustment competence,
// rebuilt for the contracts of those periods whose vacation starts or ends
// in the competence. The clearing and the insertions run in one
// transaction: a failure leaves the rows as they were.
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/nMoxSQLCorrigirIntegracaoFeriasEvdcto.h"

namespace staffdesk {

namespace {

// Replaces only the first occurrence and returns the text unchanged when the mark is absent. For
// example, "A %0:s B %0:s" with "x" gives "A x B %0:s".
std::string Substituir(std::string s, const std::string& de, const std::string& para) {
  const auto p = s.find(de);
  if (p != std::string::npos) s.replace(p, de.size(), para);
  return s;
}

}  // namespace

// Executar loads the periods and the vacation events into two datasets, walks the periods, picks
// the events of each through an index range and gathers the new rows in memory, to be inserted
// together at the end. The two static helpers supply lookup maps whose text keys must be built
// exactly as Executar builds them.
class TnMoxDPCorrigirIntegracaoFeriasEvdcto : public pl::TnDMDovodOroza {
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
    using TSql = TnMoxSQLCorrigirIntegracaoFeriasEvdcto;
    FProgresso = pl::CriarProgresso();
    FProgresso->MostrarMultiplo();
    pl::TnDMConexao& con = *pl::nDMConexao();
    // Tells the handlers whether there is a transaction to roll back; a failure in the first
    // queries happens before one exists.
    bool aberta = false;
    try {
      // Any day typed is brought to the first of the month. With 15/03/2024 the period query
      // receives 01/03/2024 and the event query the range 01/03/2024 to 31/03/2024.
      const pl::TDateTime compet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
      std::string empresas = pl::FilterInterval("P.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")),
                                                pl::tiNumeric, 0, false);
      // The filter is placed after an AND or in a condition of its own, so it cannot be empty; "1
      // = 1" keeps the SQL valid and lets all companies through.
      if (empresas.empty()) empresas = "1 = 1";
      const std::string sqlPeriodos =
          Substituir(Substituir(TSql::GetSQLPeriodoCalculo(), "%0:s", empresas), "%1:s",
                     pl::FilterInterval("F.CODIGOFUNCCONTR", pl::Trim(Param("pFuncs")), pl::tiNumeric, 0, true));
      FCurPeriodoCalculo = pl::ExecutarSQL(sqlPeriodos, pl::Variant::FromDate(compet));
      FCurCalculoEvento = pl::ExecutarSQL(
          TSql::GetSQLCalculoEvento(), pl::VarArrayOf({pl::Variant::FromDate(compet),
                                                       pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
      pl::TnClientDataSet& periodos = *FCurPeriodoCalculo;
      pl::TnClientDataSet& eventos = *FCurCalculoEvento;
      // SetRange below compares its values with these fields in this order, so the two must change
      // together.
      eventos.SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR");
      con.StartTransaction(1, true, false);
      aberta = true;
      // Deletes only for the company, period and contract combinations the period query returned.
      // Without this option the existing rows stay and the new ones are added after them.
      if (pl::Trim(Param("pLimpar")) == "1")
        for (periodos.First(); !periodos.Eof(); periodos.Next())
          pl::ExecutarSQLDireto(TSql::GetSQLLimparDadosExistentes(),
                                pl::VarArrayOf({periodos.Fields(0)->AsInteger(), periodos.Fields(1)->AsInteger(),
                                                periodos.Fields(2)->AsInteger()}));
      // The clearing loop leaves the cursor at the end; without going back, the main loop would
      // find nothing to process.
      periodos.First();
      FProgresso->ConfigurarProgressoTotal(periodos.RecordCount());
      if (!periodos.Eof())
        FProgresso->IncProgressoTotal("Aguarde... Período: " + periodos.Fields(1)->AsString(), 0);
      FProgresso->ConfigurarProgressoParcial(eventos.RecordCount(), "Processando eventos...");
      // The greatest SEQ of each key among the rows kept, read once; the
      // rows of one receipt share its disregarded dates; the rows go in one
      // prepared batch.
      std::map<std::string, int> seqs = SequenciasExistentes(compet, empresas);
      std::map<std::string, std::vector<pl::TDateTime>> desconsiderar = DiasDesconsiderados(compet);
      std::vector<std::vector<pl::Variant>> novas;
      for (; !periodos.Eof(); periodos.Next()) {
        const int empresa = periodos.Fields(0)->AsInteger();
        const int periodo = periodos.Fields(1)->AsInteger();
        const int contrato = periodos.Fields(2)->AsInteger();
        // Narrows the events to this company, period and contract. When there are none the range
        // is empty and the inner loop does not run.
        eventos.SetRange({empresa, periodo, contrato}, {empresa, periodo, contrato});
        for (eventos.First(); !eventos.Eof(); eventos.Next()) {
          FProgresso->IncProgressoParcial();
          const int evento = eventos.FieldByName("CODIGOEVENTO")->AsInteger();
          const pl::TDateTime aquisitivo = eventos.FieldByName("DATAINICIAL")->AsDateTime();
          const pl::TDateTime inicio = eventos.FieldByName("DATAINICIALFERIAS")->AsDateTime();
          // Identifies the vacation receipt. Dates enter as whole day numbers without the time, so
          // that a time part cannot make two equal dates differ.
          const std::string recibo = std::to_string(empresa) + "|" + std::to_string(contrato) + "|" +
                                     std::to_string(static_cast<int>(pl::DateOf(aquisitivo))) + "|" +
                                     std::to_string(static_cast<int>(pl::DateOf(inicio)));
          // A key not yet in the map starts at 0 and gives 1. If the greatest kept SEQ is 2, the
          // first new row gets 3 and another event with the same key gets 4, so rows still waiting
          // in the batch do not collide.
          const int seq = ++seqs[std::to_string(periodo) + "|" + recibo + "|" + std::to_string(evento)];
          static const std::vector<pl::TDateTime> kNenhum;
          auto dias = desconsiderar.find(recibo);
          // The base, reference and value stored are those returned here, not the amounts read
          // from the event. A receipt without disregarded dates uses the shared empty list.
          const TnParteFerias parte = ProrratearEventoFerias(
              inicio, eventos.FieldByName("DATAFINALFERIAS")->AsDateTime(),
              dias == desconsiderar.end() ? kNenhum : dias->second,
              eventos.FieldByName("DIASFERIAS")->AsFloat(), eventos.FieldByName("BASEEVENTO")->AsFloat(),
              eventos.FieldByName("REFEREVENTO")->AsFloat(), eventos.FieldByName("VALOREVENTO")->AsFloat());
          // The values go to the insert by position, so their order has to follow the parameters
          // of GetSQLInsertFeriasEvdcto.
          novas.push_back({empresa, periodo, contrato, pl::Variant::FromDate(aquisitivo),
                           pl::Variant::FromDate(inicio), evento, parte.Base, parte.Referencia, parte.Valor,
                           eventos.FieldByName("ORIGEMDADO")->AsVariant(), seq});
        }
        eventos.CancelRange();
        FProgresso->IncProgressoTotal();
      }
      // Skipped when no event was found; the commit still follows, as the clearing may have
      // deleted rows.
      if (!novas.empty()) pl::ExecutarSQLLote(TSql::GetSQLInsertFeriasEvdcto(), novas);
      con.Commit(1);
      // Lowered only after the commit returns, so a commit that throws is still rolled back.
      aberta = false;
      // Comes after the commit, so success is never announced for work that could still be undone.
      MsgTree(pl::ntMsgConfirmacao, "Processo de Correção de Integração x Férias - Competência do Ajuste");
    } catch (const pl::EAbort&) {
      // An abort is passed on to the caller without an error message. Handlers are tried in order,
      // so this one must precede the general one. Liberar is called here because the rethrow skips
      // the call at the end.
      if (aberta) con.RollBack(1);
      Liberar();
      throw;
    } catch (const std::exception& e) {
      if (aberta) con.RollBack(1);
      const pl::TnNoMsg no = MsgTree(
          pl::ntMsgErro, "Ocorreu erro no processo de Correção da Integração x Férias - Competência do Ajuste");
      // The exception text is attached beneath the general message through the node returned by
      // the first call.
      MsgTree(pl::ntMsgErro, e.what(), no);
    }
    Liberar();
  }

 private:
  // "period|company|contract|receipt start|vacation start|event" -> greatest SEQ
  // of the rows of the competence's periods.
  static std::map<std::string, int> SequenciasExistentes(pl::TDateTime compet, const std::string& empresas) {
    std::map<std::string, int> r;
    auto ds = pl::ExecutarSQL(
        "SELECT F.CODIGOPERCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.DATAINICIALFERIAS, "
        "F.CODIGOEVENTO, MAX(F.SEQ) FROM FERIASEVDCTO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA "
        "AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE P.COMPET = :COMPET AND " +
            empresas +
            " GROUP BY F.CODIGOPERCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAINICIAL, F.DATAINICIALFERIAS, "
            "F.CODIGOEVENTO",
        pl::Variant::FromDate(compet));
    // The parts of the key follow the order Executar uses: period, company, contract, the two day
    // numbers and event. A difference in order or format would not fail, but numbering would
    // restart at 1 beside existing rows.
    for (ds->First(); !ds->Eof(); ds->Next())
      r[ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" + ds->Fields(2)->AsString() + "|" +
        std::to_string(static_cast<int>(pl::DateOf(ds->Fields(3)->AsDateTime()))) + "|" +
        std::to_string(static_cast<int>(pl::DateOf(ds->Fields(4)->AsDateTime()))) + "|" + ds->Fields(5)->AsString()] =
          ds->Fields(6)->IsNull() ? 0 : ds->Fields(6)->AsInteger();
    return r;
  }
  // The dates each receipt of the competence disregards (the receipts the
  // event query reads), by "company|contract|receipt start|vacation start".
  static std::map<std::string, std::vector<pl::TDateTime>> DiasDesconsiderados(pl::TDateTime compet) {
    std::map<std::string, std::vector<pl::TDateTime>> r;
    auto ds = pl::ExecutarSQL(
        "SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.DATAINICIAL, D.DATAINICIALFERIAS, D.DATA FROM "
        "RECIBOFERIASDIASDESCON D JOIN RECIBOFERIAS F ON F.CODIGOEMPRESA = D.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = "
        "D.CODIGOFUNCCONTR AND F.DATAINICIAL = D.DATAINICIAL AND F.DATAINICIALFERIAS = D.DATAINICIALFERIAS WHERE "
        "(F.DATAINICIALFERIAS BETWEEN :COMPETINI AND :COMPETFIM OR F.DATAFINALFERIAS BETWEEN :COMPETINI AND "
        ":COMPETFIM) ORDER BY 1, 2, 3, 4, 5",
        pl::VarArrayOf({pl::Variant::FromDate(compet), pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
    // Rows of one receipt add their dates to the same list, in ascending order because the query
    // sorts by date last.
    for (ds->First(); !ds->Eof(); ds->Next())
      r[ds->Fields(0)->AsString() + "|" + ds->Fields(1)->AsString() + "|" +
        std::to_string(static_cast<int>(pl::DateOf(ds->Fields(2)->AsDateTime()))) + "|" +
        std::to_string(static_cast<int>(pl::DateOf(ds->Fields(3)->AsDateTime())))]
          .push_back(pl::DateOf(ds->Fields(4)->AsDateTime()));
    return r;
  }
  // Frees both datasets and the progress display. Each path that leaves the try calls it, so a new
  // run starts with nothing left from the previous one.
  void Liberar() {
    pl::DestruirSQL(FCurPeriodoCalculo);
    pl::DestruirSQL(FCurCalculoEvento);
    FProgresso.reset();
  }

  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FCurPeriodoCalculo, FCurCalculoEvento;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
};

// Clearing starts as "0", so existing rows are removed only if the user asks for it. The contract
// list is optional; left blank, it does not narrow the periods.
const pl::ParamItemDef TnMoxDPCorrigirIntegracaoFeriasEvdcto::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "codigoempresa", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet", .Caption = "Competência Ajuste", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pLimpar", .Caption = "Limpar dados existentes ", .Dicionario = "DICSIMNAO", .Requerid = true,
     .Value = "0"},
    {.Alias = "pFuncs", .Caption = "Funcionários", .Dicionario = "CODIGOFUNCCONTR", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrigirIntegracaoFeriasEvdcto::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrigirIntegracaoFeriasEvdcto);
