// "Gerar Tabelas Múltiplos Vínculos": the people with several employments
// (employees whose contract is another contract's link, and service
// providers marked so) written into the three multiple-employment tables from
// an initial competence. People already there are left alone, so the screen
// may be run again.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// A CPF counts when it is filled and not the zero CPF.
std::string CpfValido(const char* coluna) {
  // The clause opens with AND, so it can only be appended to a WHERE that already holds a
  // condition. The column is pasted in as text and must carry the alias used by the surrounding
  // query, as in P.CPFFUNC or T.CPFTERC.
  const std::string c(coluna);
  return " AND " + c + " IS NOT NULL AND " + c + " <> '' AND " + c + " <> '000.000.000-00'";
}

// Links whose linked contract is active on the initial competence, of people
// not yet in MULTIPLOVINCULO.
std::string FromVinculosFunc() {
  // Shared by the employee header query, the employee detail query and CondicoesTerc, so the three
  // agree on who is still pending; a change here moves all of them. The caller puts its own column
  // list in front and must bind :PCOMPETINI. A contract without a termination date, or terminated
  // on the competence date itself, counts; one terminated the day before does not.
  return " FROM FUNCOUTROCONTR O"
         " JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = O.CODIGOEMPRESAOUTRO AND F.CODIGOFUNCCONTR = O.CODIGOFUNCCONTROUTRO"
         " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA"
         " WHERE (F.DATADEM IS NULL OR F.DATADEM >= :PCOMPETINI)" +
         CpfValido("P.CPFFUNC") + " AND NOT EXISTS (SELECT 1 FROM MULTIPLOVINCULO M WHERE M.INSCRFEDERAL = P.CPFFUNC)";
}

// Providers marked with multiple employments, paid from the initial
// competence on, not yet in MULTIPLOVINCULO; only while no employee is left.
std::string CondicoesTerc() {
  // Must directly follow WHERE, because it starts with a bare condition. The last NOT EXISTS is
  // not tied to T: a single pending employee link makes it false for every provider, and both
  // provider queries then come back empty. It also brings :PCOMPETINI with it, which the caller
  // has to bind.
  return " T.MULTVINCTERC = '1'" + CpfValido("T.CPFTERC") +
         " AND NOT EXISTS (SELECT 1 FROM MULTIPLOVINCULO M WHERE M.INSCRFEDERAL = T.CPFTERC)"
         " AND NOT EXISTS (SELECT 1" +
         FromVinculosFunc() + ")";
}

}  // namespace

// Executar checks the user, asks for confirmation and collects the CPFs that must be entered by
// hand. Rodar then loads four result sets, queues their rows in four insert commands and runs
// those last. The members are the working state of one run, filled along that path and released by
// Finalizar.
class TnMoxDPGerarTabelasMultiplosVinculos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    pl::TnDMDovodOroza::DataModuleCreate();
    SetMsgTreeExibir(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOroza::DepoisConfigurar(form);
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    CriarCache();
    FAviso = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
    // Declared once FAviso exists, so that from here on each way out, whether early return,
    // refusal or exception, passes through Finalizar, which shows the collected messages and frees
    // the data of the run.
    struct TFinal {
      TnMoxDPGerarTabelasMultiplosVinculos* t;
      ~TFinal() { t->Finalizar(); }
    } final{this};
    // Stays true until a check below fails. A false value skips the remaining stages and ends the
    // run before Rodar, leaving just the message to be shown.
    FExecutarProcesso = true;
    try {
      FCompetInicial = Item("pDataCompetencia").GetAsDate();
    } catch (const std::exception&) {
      FCompetInicial = 0;
    }
    const pl::Variant competIni = pl::Variant::FromDate(FCompetInicial);
    // All CPFs of both registers, tagged by origin. Ignorar looks up the pair CPF and TIPO here,
    // so this has to be loaded before its two calls below. The column names come from the first
    // SELECT, and UNION ALL keeps a person found in both registers as separate rows.
    FCurCpfsCacheDuplicados = pl::ExecutarSQL(
        "SELECT CPFTERC AS CPF, 'TERCEIRO' AS TIPO, CODIGOTERC AS CODIGO, NOMETERC AS NOME FROM TERCEIRO "
        "UNION ALL SELECT CPFFUNC, 'FUNCIONARIO', CODIGOFUNCPESSOA, NOMEFUNC FROM FUNCPESSOA ORDER BY 1, 2, 3");
    // Having no user control object at all is treated like a user who is not an administrator.
    if (pl::ControleUsuario() == nullptr || !pl::ControleUsuario()->EhAdministrador()) {
      FAviso->AddAviso("Usuário não participante do Grupo Administrador!");
      FExecutarProcesso = false;
    }
    if (FExecutarProcesso) {
      const std::vector<std::string> botoes = {"Sim", "Não"};
      // Only answer 0, the position of "Sim" in botoes, lets the run go on. The second question is
      // asked only after the first was confirmed.
      if (pl::nMessageDlg("Este processo migrará os cadastros de múltiplos vínculos.\rTodos os lançamentos e "
                          "controles seguirão os novos menus.\rConfirma?",
                          pl::mtConfirmation, botoes, 1) != 0 ||
          pl::nMessageDlg("Tem certeza que deseja continuar?", pl::mtConfirmation, botoes, 1) != 0) {
        FAviso->AddAviso("Processo Abortado Pelo Usuário!");
        FExecutarProcesso = false;
      }
    }
    // A CPF held by more than one person record cannot be tied to a single one, so it is reported
    // and left out. COUNT(DISTINCT ...) counts records, not links: codes 10 and 25 under one CPF
    // give 2 and the CPF is ignored, while code 10 reached through three links gives 1 and stays.
    if (FExecutarProcesso) {
      Ignorar(pl::ExecutarSQL("SELECT P.CPFFUNC FROM FUNCOUTROCONTR O JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = "
                              "O.CODIGOEMPRESAOUTRO AND F.CODIGOFUNCCONTR = O.CODIGOFUNCCONTROUTRO JOIN FUNCPESSOA P "
                              "ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE (F.DATADEM IS NULL OR F.DATADEM <= "
                              ":PCOMPETINI)" +
                                  CpfValido("P.CPFFUNC") +
                                  " AND NOT EXISTS (SELECT 1 FROM MULTIPLOVINCULO M WHERE M.INSCRFEDERAL = "
                                  "P.CPFFUNC) GROUP BY P.CPFFUNC HAVING COUNT(DISTINCT P.CODIGOFUNCPESSOA) > 1",
                              competIni),
              "FUNCIONARIO", "Existe mais de um Funcionário para o CPF: %s, necessário incluir manualmente.");
      // The EXISTS keeps provider codes without a matching payment out of the count. With codes 40
      // and 41 under one CPF and payments for 40 alone, the count is 1 and the CPF is not ignored.
      Ignorar(pl::ExecutarSQL("SELECT T.CPFTERC FROM TERCEIRO T WHERE T.MULTVINCTERC = '1'" + CpfValido("T.CPFTERC") +
                                  " AND EXISTS (SELECT 1 FROM TERCEIROPGTO G WHERE G.CODIGOTERC = T.CODIGOTERC AND "
                                  "(G.COMPET IS NULL OR G.COMPET >= :PCOMPETINI)) GROUP BY T.CPFTERC HAVING "
                                  "COUNT(DISTINCT T.CODIGOTERC) > 1",
                              competIni),
              "TERCEIRO", "Existe mais de um Terceiro para o CPF: %s, necessário incluir manualmente.");
    }
    if (!FExecutarProcesso) return;
    Rodar(competIni);
  }

 private:
  void CriarCache() { FCpfsIgnorar.clear(); }

  // The CPFs of `ds` held in the CPF list under `tipo` are left out of the run.
  void Ignorar(std::unique_ptr<pl::TnClientDataSet> ds, const char* tipo, const std::string& msg) {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::string cpf = ds->Fields(0)->AsString();
      // A CPF not found under this type is neither skipped nor reported.
      if (!FCurCpfsCacheDuplicados->Locate("CPF;TIPO", pl::VarArrayOf({pl::Variant(cpf), pl::Variant(tipo)})))
        continue;
      // One list serves both kinds: a CPF put here because of two provider records also loses its
      // employee rows, and the reverse.
      FCpfsIgnorar.push_back(cpf);
      std::string t = msg;
      // The message must contain %s. Without it, find returns npos and replace throws
      // std::out_of_range.
      t.replace(t.find("%s"), 2, cpf);
      FAviso->AddAviso(t);
    }
  }
  // Compares the text exactly, so an entry matches only a CPF written with the same punctuation.
  bool Ignorado(const std::string& cpf) const {
    return std::find(FCpfsIgnorar.begin(), FCpfsIgnorar.end(), cpf) != FCpfsIgnorar.end();
  }
  // Needs FProgresso, so it may be called only after Rodar has created it and before Finalizar
  // releases it.
  void Passo(const char* texto) { FProgresso->IncProgressoTotal(texto, 1); }

  // The order of the phases matters: open all four queries, queue the rows, then execute. The
  // queries leave out people already in MULTIPLOVINCULO, so a detail query opened after the header
  // inserts would no longer find the people just inserted.
  void Rodar(const pl::Variant& competIni) {
    FProgresso = std::make_unique<pl::TnFraProgresso>();
    FProgresso->MostrarMultiplo();
    FProgresso->ConfigurarProgressoTotal(20, "Gerar Tabelas Múltiplos Vínculos");
    Passo("Iniciando Execução do Processo.");
    const pl::TTipoCon tipo = pl::nDMConexao()->PegarTipoCon();
    // The column list both detail tables share, with %s in the place of the one that differs. The
    // value lists passed to AddValues further down follow this order position by position, so the
    // two must change together.
    const char* const det = "TIPOMULTVINCULO, INSCRFEDERAL, TIPOVINCULO, CODIGOEMPRESA, %s, COMPETINI, COMPETFIM, "
                            "ORDEMCALCULO";
    auto colunas = [det](const char* codigo) {
      std::string c = det;
      c.replace(c.find("%s"), 2, codigo);
      return c;
    };
    Passo("Criando Comando Insert Múltiplo Vínculo Para Terceiro.");
    FCmdInsertMultVincTerc = std::make_unique<pl::TCommandInsert>("MULTIPLOVINCULO", "TIPOMULTVINCULO, INSCRFEDERAL",
                                                                  tipo);
    Passo("Criando Comando Insert Múltiplo Vínculo Para Funcíonario.");
    FCmdInsertMultVincFunc = std::make_unique<pl::TCommandInsert>("MULTIPLOVINCULO", "TIPOMULTVINCULO, INSCRFEDERAL",
                                                                  tipo);
    Passo("Criando Comando Insert Múltiplo Vínculo Para Terceiro Detalhes.");
    FCmdInsertMultVincDetTerc =
        std::make_unique<pl::TCommandInsert>("MULTIPLOVINCULOTERC", colunas("CODIGOTERC"), tipo);
    Passo("Criando Comando Insert Múltiplo Vínculo Para Funcíonario Detalhes.");
    FCmdInsertMultVincDetFunc =
        std::make_unique<pl::TCommandInsert>("MULTIPLOVINCULOFUNC", colunas("CODIGOFUNCCONTR"), tipo);
    // Finalizar does not clear this list. Without the reset, a second run on the same object would
    // skip contracts queued by the first.
    FContratosVinculados.clear();

    Passo("Carregando consulta Terceiros Origem.");
    // DISTINCT leaves one header per CPF. The payment test mirrors the join in the provider detail
    // query, so a provider gets a header only when there are detail rows to go with it.
    FCurMultVincTerc = pl::ExecutarSQL(
        "SELECT DISTINCT 2 AS TIPOMULTVINCULO, T.CPFTERC AS INSCRFEDERAL FROM TERCEIRO T WHERE" + CondicoesTerc() +
            " AND EXISTS (SELECT 1 FROM TERCEIROPGTO G WHERE G.CODIGOTERC = T.CODIGOTERC AND G.COMPET >= :PCOMPETINI)"
            " ORDER BY 2",
        competIni);
    Passo("Carregando consulta Funcíonarios Origem.");
    FCurMultVincFunc = pl::ExecutarSQL(
        "SELECT DISTINCT 1 AS TIPOMULTVINCULO, P.CPFFUNC AS INSCRFEDERAL" + FromVinculosFunc() + " ORDER BY 2",
        competIni);
    Passo("Carregando consulta Terceiros Origem Detalhes.");
    // The first matching WHEN wins: form 4 gives type 1, form 1 gives type 3, and another form
    // gives type 2 if TERCOUTCONTRBC has a row from the competence on, otherwise null. DISTINCT
    // folds the payments, so three months paid by one company are one row and payments by two
    // companies are two.
    FCurMultVincDetTerc = pl::ExecutarSQL(
        "SELECT DISTINCT 2 AS TIPOMULTVINCULO, T.CPFTERC AS INSCRFEDERAL, CASE WHEN T.FORMACALCULOIRRF BETWEEN 2 AND 7 "
        "THEN 1 WHEN T.FORMACALCULOIRRF = 1 THEN 3 WHEN EXISTS (SELECT 1 FROM TERCOUTCONTRBC B WHERE B.CODIGOTERC = "
        "T.CODIGOTERC AND B.COMPET >= :PCOMPETINI) THEN 2 END AS TIPOVINCULO, G.CODIGOEMPRESA, T.CODIGOTERC "
        "FROM TERCEIRO T JOIN TERCEIROPGTO G ON G.CODIGOTERC = T.CODIGOTERC AND G.COMPET >= :PCOMPETINI WHERE" +
            CondicoesTerc() + " ORDER BY 4 DESC, 5 DESC",
        competIni);
    Passo("Carregando consulta Funcíonarios Origem Detalhes.");
    // Type and final date belong to the link, not to the contract, so two links to one contract
    // can yield two rows in spite of DISTINCT. The sort by company, contract and then type puts
    // the lower type first, and the loop over these rows keeps the first it meets.
    FCurMultVincDetFunc = pl::ExecutarSQL(
        "SELECT DISTINCT 1 AS TIPOMULTVINCULO, P.CPFFUNC AS INSCRFEDERAL, O.TIPOOUTRO AS TIPOVINCULO, "
        "O.CODIGOEMPRESAOUTRO AS CODIGOEMPRESA, O.CODIGOFUNCCONTROUTRO AS CODIGOFUNCCONTR, O.DATAFINAL" +
            FromVinculosFunc() + " ORDER BY 4 DESC, 5 DESC, 3",
        competIni);

    Passo("Preparando insert MultVinc para Funcionarios.");
    // The same Ignorado test is repeated in the detail loops, so that an ignored CPF gets neither
    // a header nor details.
    for (FCurMultVincFunc->First(); !FCurMultVincFunc->Eof(); FCurMultVincFunc->Next())
      if (!Ignorado(FCurMultVincFunc->Fields(1)->AsString()))
        FCmdInsertMultVincFunc->AddValues({pl::Variant(1), FCurMultVincFunc->Fields(1)->AsVariant()});
    Passo("Preparando insert MultVinc para Terceiros.");
    for (FCurMultVincTerc->First(); !FCurMultVincTerc->Eof(); FCurMultVincTerc->Next())
      if (!Ignorado(FCurMultVincTerc->Fields(1)->AsString()))
        FCmdInsertMultVincTerc->AddValues({pl::Variant(2), FCurMultVincTerc->Fields(1)->AsVariant()});
    Passo("Preparando insert MultVinc para Funcionarios Detalhes.");
    int ordem = 0;
    for (FCurMultVincDetFunc->First(); !FCurMultVincDetFunc->Eof(); FCurMultVincDetFunc->Next()) {
      // Counts each row read, before any skip and across all people, so the stored order can have
      // gaps. For company 3 contract 120 with types 1 and 3, followed by company 2 contract 50
      // with type 1, the second row is dropped and the stored orders are 1 and 3.
      ++ordem;
      pl::TnClientDataSet& c = *FCurMultVincDetFunc;
      if (Ignorado(c.FieldByName("INSCRFEDERAL")->AsString())) continue;
      const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
      const int contrato = c.FieldByName("CODIGOFUNCCONTR")->AsInteger();
      // Keeps one detail per company and contract: the first row wins and later links to the same
      // contract are dropped.
      if (std::find(FContratosVinculados.begin(), FContratosVinculados.end(), std::make_pair(empresa, contrato)) !=
          FContratosVinculados.end())
        continue;
      FContratosVinculados.emplace_back(empresa, contrato);
      // Type 2 links are stored with order 0 but still use up a number: a type 2 row between two
      // others gives 1, 0, 3.
      const int tipoVinculo = c.FieldByName("TIPOVINCULO")->AsInteger();
      const pl::TField* fim = c.FieldByName("DATAFINAL");
      // The end is stored only when it is later than the initial competence, and is null
      // otherwise, so COMPETFIM never comes before COMPETINI.
      const bool temFim = !fim->IsNull() && fim->AsDateTime() > FCompetInicial;
      FCmdInsertMultVincDetFunc->AddValues({pl::Variant(1), c.FieldByName("INSCRFEDERAL")->AsVariant(),
                                            c.FieldByName("TIPOVINCULO")->AsVariant(), pl::Variant(empresa),
                                            pl::Variant(contrato), pl::Variant::FromDate(FCompetInicial),
                                            temFim ? pl::Variant::FromDate(fim->AsDateTime()) : pl::Variant::Null(),
                                            pl::Variant(tipoVinculo == 2 ? 0 : ordem)});
    }
    Passo("Preparando insert MultVinc para Terceiro Detalhes.");
    ordem = 0;
    for (FCurMultVincDetTerc->First(); !FCurMultVincDetTerc->Eof(); FCurMultVincDetTerc->Next()) {
      // Starts again from 1 for providers. No list of seen keys is needed here, because type
      // depends on the provider alone and DISTINCT already leaves one row per provider and
      // company.
      ++ordem;
      pl::TnClientDataSet& c = *FCurMultVincDetTerc;
      if (Ignorado(c.FieldByName("INSCRFEDERAL")->AsString())) continue;
      FCmdInsertMultVincDetTerc->AddValues({pl::Variant(2), c.FieldByName("INSCRFEDERAL")->AsVariant(),
                                            c.FieldByName("TIPOVINCULO")->AsVariant(),
                                            c.FieldByName("CODIGOEMPRESA")->AsVariant(),
                                            c.FieldByName("CODIGOTERC")->AsVariant(),
                                            pl::Variant::FromDate(FCompetInicial), pl::Variant::Null(),
                                            pl::Variant(ordem)});
    }
    try {
      Passo("Executando insert MultVinc para Funcíonarios.");
      // Headers go in before the details that repeat their INSCRFEDERAL. An exception in any of
      // the four statements skips the rest and the success message.
      FCmdInsertMultVincFunc->Executar();
      Passo("Executando insert MultVinc para Terceiros.");
      FCmdInsertMultVincTerc->Executar();
      Passo("Executando insert MultVinc para Funcíonarios Detalhes.");
      FCmdInsertMultVincDetFunc->Executar();
      Passo("Executando insert MultVinc para Terceiros Detalhes.");
      FCmdInsertMultVincDetTerc->Executar();
      Passo("Finalizando Processo.");
      FAviso->AddConfirmacao("Dados gravados com sucesso.");
    } catch (...) {
      // The framework's transaction undoes the statements already run.
      FAviso->AddErro("Dados não foram gravados.");
      // Rethrown so that the caller learns of the failure. The error message added above is still
      // listed, because Finalizar runs while the exception leaves Executar.
      throw;
    }
  }

  void Finalizar() {
    // Has to come before FAviso is released below.
    if (FAviso) FAviso->Listar();
    FCurMultVincFunc.reset();
    FCurMultVincTerc.reset();
    FCurMultVincDetFunc.reset();
    FCurMultVincDetTerc.reset();
    FCmdInsertMultVincFunc.reset();
    FCmdInsertMultVincTerc.reset();
    FCmdInsertMultVincDetFunc.reset();
    FCmdInsertMultVincDetTerc.reset();
    FCurCpfsCacheDuplicados.reset();
    FAviso.reset();
    // FProgresso is null when the run ended before Rodar, hence the test.
    if (FProgresso) FProgresso->SetTextoParcial("Finalizando Processo.");
    FProgresso.reset();
    FCpfsIgnorar.clear();
  }

  std::vector<std::pair<int, int>> FContratosVinculados;  // company, contract queued in this run
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<pl::TCommandInsert> FCmdInsertMultVincFunc, FCmdInsertMultVincTerc, FCmdInsertMultVincDetFunc,
      FCmdInsertMultVincDetTerc;
  // Used as the query parameter, as COMPETINI of each detail row and as the bound for the end
  // date; zero when the screen parameter cannot be read.
  pl::TDateTime FCompetInicial = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurMultVincFunc, FCurMultVincTerc, FCurMultVincDetFunc, FCurMultVincDetTerc;
  // Holds the CPFs of both registers in full, not just the repeated ones.
  std::unique_ptr<pl::TnClientDataSet> FCurCpfsCacheDuplicados;
  bool FExecutarProcesso = false;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::vector<std::string> FCpfsIgnorar;
  static const pl::ParamItemDef Form[];
};

// The alias is the key Executar passes to Item, so the two must stay the same.
const pl::ParamItemDef TnMoxDPGerarTabelasMultiplosVinculos::Form[] = {
    {.Alias = "pDataCompetencia", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Competência Inicial"},
};

// The span refers to the static array and therefore remains valid after the call.
std::span<const pl::ParamItemDef> TnMoxDPGerarTabelasMultiplosVinculos::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGerarTabelasMultiplosVinculos);
