// Bulk repairs of stored eSocial transactions: table-event transactions
// without a start of validity, and periodic data stored with the placeholder
// competence 1900-01-01.
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"

namespace staffdesk {

namespace {

// Repairs stored eSocial transactions in bulk from three screens. Two of them derive from
// TnMoxDPCorrecaoGrupoEmpresa, which holds the group and company fields, calls their Corrigir and
// turns an exception into a message in the tree. The third works without that base: it sets a
// phasing date first and then rectifies terminations one by one, and its exceptions reach the
// caller. The span of a transaction decides what stays written after a failure, and it differs by
// screen: the whole run, one company or one termination.
int InteiroOuZero(const std::string& s) {
  try {
    // stoi throws on text that does not start with a number and on overflow, and both end as 0;
    // text after the digits is ignored. So " 07 " gives 7, "12a" gives 12 and an empty text gives
    // 0.
    return std::stoi(pl::Trim(s));
  } catch (const std::exception&) {
    return 0;
  }
}

// Held with its parentheses, ready to follow IN. The select and the update of the validity repair
// both use it, so they cover the same events.
const char* const kEventosTabela =
    "('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1030', 'S-1040', 'S-1050', 'S-1060', 'S-1070', 'S-1080')";

// The processing-group and company pair shared by the correction screens.
class TnMoxDPCorrecaoGrupoEmpresa : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
  }
  // Group and company list exclude each other: choosing a group clears the list, locks it and
  // drops its required mark, and clearing the group restores the mark and unlocks it. Changes of
  // other parameters end at the alias test.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    if (item.Alias != "pCodigoGrupoProc") return;
    const bool semGrupo = pl::Trim(Param("pCodigoGrupoProc")).empty();
    EdRequiredField("pCodigoEmpresa", semGrupo);
    EdEnabledField("pCodigoEmpresa", semGrupo);
    if (!semGrupo) SetControlValues("pCodigoEmpresa", "");
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  // The success message comes after Corrigir has returned, hence after its commits. A
  // std::exception from it becomes a tree message and goes no further, so the caller sees a normal
  // return.
  void Executar() override {
    TnDMDovodOroza::Executar();
    try {
      Corrigir();
      MsgTree(5, "Processo concluído com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(6, std::string("Ocorreu um erro durante a execução do processo: ") + e.what());
    }
  }

 protected:
  // An implementation opens and commits its own transactions and reports failure by throwing;
  // returning counts as success.
  virtual void Corrigir() = 0;
  // The company condition on `coluna`; a selection that names no company
  // takes none.
  std::string FiltroEmpresas(const char* coluna) {
    const std::string empresas = pl::Trim(pl::EmpresasGrupoCalculo(InteiroOuZero(Param("pCodigoGrupoProc")),
                                                                   pl::Trim(Param("pCodigoEmpresa")), true));
    const std::string f = pl::FilterInterval(coluna, empresas, pl::tiNumeric, 0, false);
    // The result is never empty, so callers can put it straight after AND or where; an empty text
    // there would break the SQL.
    return f.empty() ? "1 = 0" : f;
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPCorrecaoGrupoEmpresa::Form[] = {
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoGrupoEmpresa::FormParams() const { return Form; }

}  // namespace

// Dates the table-event transactions whose DATAINICIOVALIDADE is null in two steps: first from
// their stored data, then with the fixed date 1900-01-01 for those still null.
class TnMoxDPCorrecaoDataInicioValidadeTransacao : public TnMoxDPCorrecaoGrupoEmpresa {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Correção Data Início Validade Transação");
    a.MenuIndex = 310;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Correção Data Início Validade Transação";
  }

 protected:
  void Corrigir() override {
    auto ds = pl::ExecutarSQL(
        " SELECT EST.CODIGOEMPRESA       , EST.CODIGOESOCIALTRANSACAO       , EST.EVENTO       , EST.OPERACAO  FROM "
        "ESOCIALTRANSACAO EST  WHERE EST.EVENTO IN " +
        std::string(kEventosTabela) + "    AND EST.DATAINICIOVALIDADE IS NULL    AND " +
        FiltroEmpresas("EST.CODIGOEMPRESA"));
    // One transaction spans the loop and the closing update, so an event that fails to load leaves
    // the whole run unwritten.
    pl::TTransacao t;
    // the event object fills the start of validity from the stored data
    for (ds->First(); !ds->Eof(); ds->Next()) {
      auto evento = pl::eSocialMox().Evento(pl::Trim(ds->FieldByName("EVENTO")->AsString()));
      evento->CarregarDadosArquivo(ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                   ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt());
    }
    // Has to follow the loop, since it dates whatever is still null: if 10 rows are selected and
    // the loop dates 7, this touches the other 3. Run first, it would put the fixed date on all
    // 10.
    pl::ExecutarSQLDireto(" UPDATE ESOCIALTRANSACAO    SET DATAINICIOVALIDADE = DATE '1900-01-01'  WHERE EVENTO IN " +
                          std::string(kEventosTabela) + "   AND DATAINICIOVALIDADE IS NULL    AND " +
                          FiltroEmpresas("CODIGOEMPRESA"));
    t.Commit();
  }
};

// Works company by company: reads the rows to change, groups them by table, writes them and
// commits. For the AGENDA rows the competence is rebuilt from the month and year stored as
// separate fields. An exception ends the run, with the companies before it, in code order, already
// committed.
class TnMoxDPCorrecaoDataCompetTransacao : public TnMoxDPCorrecaoGrupoEmpresa {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Correção Data Competência Transação");
    a.MenuIndex = 315;
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Correção Data Competência Transação";
  }

 protected:
  void Corrigir() override {
    auto empresas = pl::ExecutarSQL("select CodigoEmpresa  from CFGEmpresaMox  where " +
                                    FiltroEmpresas("CODIGOEMPRESA") + "   order by 1 ");
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
      const int empresa = empresas->Fields(0)->AsInteger();
      struct TLinha {
        std::int64_t transacao;
        std::string evento;
        pl::TDateTime compet;
      };
      std::vector<TLinha> linhas;
      {
        // The reads finish and their read-only transaction closes before the writing one opens.
        pl::TTransacaoRO ro;
        // ESOCIALDADOS keeps one field per row, so the month row is the anchor and two subqueries
        // bring the month and the year of the same transaction and table side by side. A
        // transaction without a MESCOMPET row is not found.
        auto agenda = pl::ExecutarSQL(
            "SELECT E.CODIGOESOCIALTRANSACAO, E.EVENTO, "
            "(SELECT MES.VALOR FROM ESOCIALDADOS MES WHERE MES.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
            "MES.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAO AND MES.TABELA = E.TABELA AND MES.CAMPO = "
            "'MESCOMPET') MES, "
            "(SELECT ANO.VALOR FROM ESOCIALDADOS ANO WHERE ANO.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
            "ANO.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAO AND ANO.TABELA = E.TABELA AND ANO.CAMPO = "
            "'ANOCOMPET') ANO "
            "FROM ESOCIALDADOS E WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA AND E.COMPET = DATE '1900-01-01' AND "
            "E.TABELA IN ('AGENDA1250', 'AGENDA1260', 'AGENDA1270', 'AGENDA1280','AGENDA1295','AGENDA1298',"
            "'AGENDA1299','AGENDA1300','AGENDA3000','AGENDA9000') AND E.CAMPO = 'MESCOMPET' "
            "ORDER BY E.CODIGOESOCIALTRANSACAO",
            pl::Variant(empresa));
        for (agenda->First(); !agenda->Eof(); agenda->Next()) {
          const int mes = InteiroOuZero(agenda->FieldByName("MES")->AsString());
          const int ano = InteiroOuZero(agenda->FieldByName("ANO")->AsString());
          // Text that is not a number arrives as 0 and is refused here, as are month 13 and year
          // 1899. The throw comes before this company's writes, so none of its rows change, not
          // even those already read.
          if (mes < 1 || mes > 12 || ano < 1900)
            throw pl::Exception("Competência inválida (" + agenda->FieldByName("MES")->AsString() + "/" +
                                agenda->FieldByName("ANO")->AsString() + ") na transação " +
                                agenda->FieldByName("CODIGOESOCIALTRANSACAO")->AsString() + ".");
          // The competence is the first day of its month: MES 3 and ANO 2019 give 2019-03-01.
          linhas.push_back({agenda->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt(),
                            pl::Trim(agenda->FieldByName("EVENTO")->AsString()), pl::EncodeDate(ano, mes, 1)});
        }
        for (const char* ev : {"S-1200", "S-1210"}) {
          auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, COMPET FROM " + pl::PegarTabelaeSocialDados(ev) +
                                        " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND COMPET = DATE '1900-01-01' "
                                        "ORDER BY CODIGOESOCIALTRANSACAO",
                                    pl::Variant(empresa));
          for (ds->First(); !ds->Eof(); ds->Next())
            linhas.push_back({ds->Fields(0)->AsLargeInt(), ev, pl::DateOf(ds->Fields(1)->AsDateTime())});
        }
        ro.Commit();
      }
      // Grouped by table because a table name cannot be a bound parameter: each table gets its own
      // statement and one batch of rows.
      std::map<std::string, std::vector<std::vector<pl::Variant>>> porTabela;
      // The values follow the order of :COMPET, :E and :T in the update below, and have to change
      // with it.
      for (const TLinha& l : linhas)
        porTabela[pl::PegarTabelaeSocialDados(l.evento)].push_back(
            {pl::Variant::FromDate(l.compet), pl::Variant(empresa), pl::Variant(static_cast<long long>(l.transacao))});
      pl::TTransacao t;
      for (const auto& [tabela, valores] : porTabela)
        pl::ExecutarSQLLote("update " + tabela +
                                " set COMPET = :COMPET where CodigoEmpresa = :E and CodigoeSocialTransacao = :T ",
                            valores);
      t.Commit();
    }
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoDataInicioValidadeTransacao);
PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoDataCompetTransacao);

namespace staffdesk {

// Phase 3 of the phasing groups 2 and 5 starts on 2019-01-01, and the
// processed terminations of 2019-01-01 to 2019-01-09 sent without their
// amounts are rectified.
class TnMoxDPRetificacaoRescisaoSemVerbasSegundoGrupo : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\100 Correção";
    a.SetCaption("Correção Rescisão sem Verbas Segundo Grupo");
    a.MenuIndex = 270;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Correção Rescisão sem Verbas Segundo Grupo";
    EdEnabledField("pFaseamento", false);
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    // Repeated after the base handler on each change, so the field stays locked whatever that
    // handler does to it.
    EdEnabledField("pFaseamento", false);
  }

  // Two stages with separate commits: first the phasing date, then one rectification per
  // termination. A failure in the first ends the run before the second; a failure in the second
  // leaves the date in place.
  void Executar() override {
    TnDMDovodOroza::Executar();
    try {
      pl::TTransacao t;
      // The last condition skips rows already on 2019-01-01, so a repeated run does not write them
      // again.
      pl::ExecutarSQLDireto(
          " UPDATE ESOCIALFASEAMENTO    SET DATA = DATE '2019-01-01'  WHERE TIPOAMBIENTE = 1    AND CODIGOFASEAMENTO "
          "IN (2, 5)    AND TIPOEVENTO = 3    AND DATA <> DATE '2019-01-01'");
      t.Commit();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Ocorreu um erro ao atualizar a data do faseamento 3 do grupo 2 e 5. Erro: ") +
                          e.what());
    }
    // The stored XML is compressed: whether it has the termination amounts
    // is seen once it is expanded, not by the query.
    auto ds = pl::ExecutarSQL(
        "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.EVENTO, XML.XML FROM ESOCIALTRANSACAO EST "
        "JOIN ESOCIALXML XML ON XML.CODIGOEMPRESA = EST.CODIGOEMPRESA AND XML.CODIGOESOCIALTRANSACAO = "
        "EST.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS2299 S2299 ON S2299.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
        "S2299.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
        "LEFT JOIN ESOCIALDADOSS2399 S2399 ON S2399.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
        "S2399.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
        "JOIN RESCISAO RES ON EST.CODIGOEMPRESA = RES.CODIGOEMPRESA AND COALESCE(S2299.CODIGOFUNCCONTR, "
        "S2399.CODIGOFUNCCONTR) = RES.CODIGOFUNCCONTR AND COALESCE(S2299.COMPLEMENTAR, S2399.COMPLEMENTAR) = "
        "RES.COMPLEMENTAR "
        "WHERE EXISTS (SELECT 1 FROM ESOCIALCFG CFG WHERE CFG.CODIGOEMPRESA = EST.CODIGOEMPRESA AND CFG.FASEAMENTO "
        "IN (2, 5)) "
        "AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO EST1 WHERE EST1.CODIGOESOCIALTRANSACAORETIF = "
        "EST.CODIGOESOCIALTRANSACAO AND EST1.STATUS NOT IN (2, 5, 9, 13)) "
        "       AND EST.ESCRITURACAO = 1        AND EST.EVENTO IN ('S-2299', 'S-2399') "
        "AND RES.DATARESC BETWEEN DATE '2019-01-01' AND DATE '2019-01-09' AND EST.STATUS IN (8, 15) "
        "ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO");
    // The query takes terminations in status 8 or 15 and leaves out those that already have a
    // rectification in a status other than 2, 5, 9 or 13. The contract and COMPLEMENTAR come from
    // the S-2299 row or, failing that, the S-2399 one, and both must match the RESCISAO row.
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const pl::TField* x = ds->FieldByName("XML");
      // A null XML becomes an empty text, in which verbasResc is not found, so that termination is
      // rectified too.
      const std::string xml = x->IsNull() ? std::string() : pl::DescompactarXML(x->AsString());
      if (xml.find("verbasResc") != std::string::npos) continue;
      // A transaction for each termination: if the third of five fails, the first two stay
      // rectified and the exception ends the loop before the last two.
      pl::TTransacao t;
      pl::eSocialMox().RetificarTransacao(ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                          ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt());
      t.Commit();
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPRetificacaoRescisaoSemVerbasSegundoGrupo::Form[] = {
    {.Alias = "pFaseamento", .Caption = "Indicativo Faseamento", .Dicionario = "FASEAMENTO", .Value = "2"},
};
std::span<const pl::ParamItemDef> TnMoxDPRetificacaoRescisaoSemVerbasSegundoGrupo::FormParams() const {
  return Form;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPRetificacaoRescisaoSemVerbasSegundoGrupo);
