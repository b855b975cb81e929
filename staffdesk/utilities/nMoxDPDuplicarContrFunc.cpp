// "Converter Contrato para Professor Novo": moves a teacher kept in the old
// model (class types of TIPOAULA with their own events, FUNCAULA, the weekly
// timetable FUNCHORPROF) to the new one (PROFTIPOAULA, FUNCCONTRATOPROF,
// CALCULOPROF, FUNCSALARIOPROF). Depending on the conversion type a new
// teacher contract is created from the origin (1 with its calculation
// history, 2 without), the history is carried into another teacher contract
// (3) or each origin contract is converted in place (4). Every origin
// contract of a run is converted inside one transaction.
#include <exception>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/FuncoesMox.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/core/Exceptions.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

// Starts with a space because DepoisConfigurar glues it directly after " and". It narrows the
// origin lookup to contracts of form 3 without a dismissal date; kFiltroDestino does the same for
// the destination with form 2.
constexpr const char* kFiltroOrigem = " FormaCalculo = 3 and DataDem is null";
constexpr const char* kFiltroDestino = " FormaCalculo = 2 and DataDem is null";
// The quotes belong to the constant, since it is pasted as a ready SQL literal after an equals
// sign.
constexpr const char* kEstruturaDsr = "'01.01.04.02'";

// The integer literal of a code held as text (0 when it is not a number).
std::string Lit(const std::string& codigo) { return pl::InteiroParaSQL(pl::StrToIntDef(pl::Trim(codigo), 0)); }

// True when the trimmed text is one whole number. The origin item may hold several contracts, so
// "12" passes, while an empty text or a list such as "12,15" does not; the form and the validation
// use this to tell a single contract from a selection.
bool UmInteiro(const std::string& texto) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(texto), v);
}

// The class-type events of the company, linked diurnally (a teacher class
// type of the same code) or nocturnally (a teacher class type whose
// nocturnal old class type it is); `empresa` is the SQL of the company.
std::string EventosTipoAula(const std::string& empresa, const char* ligacao) {
  // Gives the text of a subquery meant to stand inside IN (...). When `empresa` is a column such
  // as CE.CODIGOEMPRESA the subquery is correlated with the row around it, so that alias has to
  // exist at the place of use. TA and PTA are taken inside.
  return "SELECT TA.CODIGOEVENTO FROM TIPOAULA TA WHERE EXISTS (SELECT 1 FROM PROFTIPOAULA PTA WHERE "
         "PTA.CODIGOEMPRESA = " + empresa + " AND " + ligacao + " = TA.CODIGOTIPOAULA)";
}
// The two columns of PROFTIPOAULA that can be compared with the old class type's code. The choice
// between them is all that separates the diurnal event list from the nocturnal one in
// EventosTipoAula.
constexpr const char* kLigaDiurno = "PTA.CODIGOPROFTIPOAULA";
constexpr const char* kLigaNoturno = "PTA.CODIGOTIPOAULANOT";

// Contract values of the copied row replaced by the teacher's own.
void SubstituirItem(std::string& sql, const std::string& item, const std::string& valor) {
  // The search runs on an upper-case copy, so the letter case of the stored statement does not
  // matter. The position found is then used on the untouched text, which relies on UpperCase
  // keeping the length.
  const std::string texto = pl::UpperCase(sql);
  const size_t p = texto.find(pl::UpperCase(item));
  // Zero matches or more than one raise an exception instead of replacing a doubtful place. If the
  // stored statement changes its wording, the run stops here, inside the transaction, and
  // EfetuarConversao rolls it back.
  if (p == std::string::npos || texto.find(pl::UpperCase(item), p + 1) != std::string::npos)
    throw pl::Exception("FuncContratoIns: o item \"" + item + "\" deve aparecer uma única vez.");
  // Callers pass the trailing comma in both the item and the value, "O.FORMACALCULO," becoming
  // "2,", so the select list keeps its number of columns.
  sql.replace(p, item.size(), valor);
}

}  // namespace

// ValidarDado checks the form, then Executar reads the parameters, opens the source data and
// converts contract by contract. The steps talk to each other through the F members, above all
// FFunc (the contract as selected) and the three contract codes, whose meaning shifts during a
// conversion. That makes the order of calls inside the Converter methods part of the logic.
class TnMoxDPDuplicarContrFunc : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // EfetuarConversao starts, commits and rolls back its own transaction, so the base class is
    // told not to create one.
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Converter Contrato para Professor Novo";
    // The company is fixed on this form. LerParametros uses this one item for both the origin and
    // the destination company.
    EdEnabledField("CodigoEmpresa", false);
    // Builds a lookup handler for a fixed condition. An empty filter becomes the condition itself;
    // a filter "A = 1" becomes "A = 1 and FormaCalculo = 3 and DataDem is null". The pointer is
    // captured by value and points at a constant of the program, so the handler may outlive this
    // method.
    auto filtro = [](const char* condicao) {
      return [condicao](pl::TnFraControle&, std::string& atual) {
        atual = pl::Trim(atual).empty() ? std::string(condicao) : atual + " and" + condicao;
      };
    };
    // These filters affect what the lookups offer. ValidarDado reads the contract from the
    // database and tests form and dismissal date again.
    EdFindFieldControl("CodigoFuncContrOrigem").OnFiltroLookup = filtro(kFiltroOrigem);
    EdFindFieldControl("CodigoFuncContrDestino").OnFiltroLookup = filtro(kFiltroDestino);
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (pl::SameText(item.Alias, "CodigoFuncContrOrigem")) {
      // With several origin contracts, or none typed yet, the type is forced to 4, the one
      // conversion in which each contract is its own destination. Types 1 to 3 have a single
      // destination code for the whole run. Both the parameter and the visible control are set so
      // that they agree.
      if (!UmInteiro(item.GetAsString())) {
        Item("pTipoConversao").SetValue("4");
        EdFindFieldControl("pTipoConversao").SetAsString("4");
        EdEnabledField("pTipoConversao", false);
      } else {
        // The combo opens again but its value is left alone, so a forced 4 stays until the user
        // picks another type.
        EdEnabledField("pTipoConversao", true);
      }
    } else if (pl::SameText(item.Alias, "pTipoConversao")) {
      // The destination is typed in for type 3 alone. Types 1 and 2 take the next free code and
      // type 4 writes back to the origin. An empty type counts as 1, which leaves the field
      // closed.
      EdEnabledField("CodigoFuncContrDestino", pl::StrToIntDef(pl::Trim(item.GetAsString()), 1) == 3);
    }
  }

  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // Both values are Null unless the item holds exactly one existing contract, and a Null fails
    // none of the tests below.
    const auto [demOrig, formaOrig] = DadosContrato(Param("CodigoFuncContrOrigem"));
    FTipoConversao = pl::StrToIntDef(pl::Trim(Param("pTipoConversao")), 1);
    // In-place conversion expects a contract that already has form 2, the form
    // AtualizarFormaCalculo(2) writes again at the end of that conversion.
    if (FTipoConversao == 4 && !formaOrig.IsNull() && formaOrig.AsInteger() != 2)
      throw pl::EnParam(Item("CodigoFuncContrOrigem"),
                        "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Professor\".");
    // Types 1 and 2 start from form 3. When they finish, the origin is left with form 1 and the
    // new contract, created by GravarNovoContrato, has form 2.
    if ((FTipoConversao == 1 || FTipoConversao == 2) && !formaOrig.IsNull() && formaOrig.AsInteger() != 3)
      throw pl::EnParam(Item("CodigoFuncContrOrigem"),
                        "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Ambos\".");
    // Later steps turn this text into one integer literal, so an empty value or a list cannot
    // serve as destination.
    if (FTipoConversao == 3 && !UmInteiro(Param("CodigoFuncContrDestino")))
      throw pl::EnParam(Item("CodigoFuncContrDestino"), "Código do contrato de destino deve ser informado");
    if (!demOrig.IsNull()) throw pl::EnParam(Item("CodigoFuncContrOrigem"), "O funcionário já foi demitido.");
    // Runs for all four types, so whatever code the destination item holds is checked even when
    // the type chosen does not use it.
    const auto [demDest, formaDest] = DadosContrato(Param("CodigoFuncContrDestino"));
    if (!formaDest.IsNull() && formaDest.AsInteger() != 2)
      throw pl::EnParam(Item("CodigoFuncContrDestino"),
                        "A Forma de Cálculo do contrato do funcionário de Destino deve ser do tipo \"Professor\".");
    if (!demDest.IsNull()) throw pl::EnParam(Item("CodigoFuncContrDestino"), "O funcionário já foi demitido.");
    // Tested last, after the cheaper form checks, and against the origin selection rather than the
    // destination code.
    if (ContratoJaConvertido())
      throw pl::EnParam(Item("CodigoFuncContrDestino"),
                        "Não será possível efetuar a conversão, pois o contrato selecionado já está convertido!.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // Only an answer of 0, the first button, goes on. Nothing has been read or written for the
    // conversion at this point, so leaving here needs no clean-up.
    if (pl::nMessageDlg(
            "Deseja realmente converter o Contrato de Professor. Atenção este processo não é possível reverter.",
            pl::mtConfirmation, {"Sim", "Não"}) != 0)
      return;
    FAvisos = std::make_unique<pl::TnAviso>();
    FProgresso = pl::CriarProgresso();
    // Clears the header nodes of an earlier run. A node kept from before would be taken for an
    // existing header and the new lines would hang under it.
    FNos = {};
    // Has to come before AbrirDadosConversao, whose queries are filtered by the company and
    // contract codes read here.
    LerParametros();
    try {
      AbrirDadosConversao();
      // Needs FCurFunc open, because the number of steps for type 4 depends on its record count.
      PrepararProgressoConversao();
      // All or nothing: one old class type without its counterpart in PROFTIPOAULA, in any
      // selected contract, stops the whole selection. The missing ones are then listed and no
      // transaction is started.
      if (FCurProfTipoAulaInexistente->IsEmpty())
        EfetuarConversao();
      else
        AvisarTiposAulaInexistentes();
    } catch (...) {
      // The datasets and the progress window go on the failure path as well, and the exception
      // travels on to the caller.
      LiberarDados();
      throw;
    }
    LiberarDados();
  }

 private:
  // One origin contract (a row of FCurFunc).
  struct TnMapFuncContrato {
    // EfetuarConversao fills this struct by position from the current row, so the order of the
    // members matters: company, contract, company name, employee name.
    int CodigoEmpresa = 0, CodigoFuncContr = 0;
    std::string NomeEmpresa, NomeFunc;
  };
  // The headers of the notice tree, each added once per run.
  struct TNos {
    // Zero means the header has not been added yet; Cabecalho tests for it and stores the node it
    // creates.
    pl::TnNoMsg NovoContrato = 0, NovoContratoSemHistorico = 0, LevarEventosOutroContrato = 0,
                EmpresaNaoPossuiTipoAula = 0, EmpresaPossuiTipoAula = 0, EmpresaNaoPossuiTabelasSalariais = 0,
                EmpresaRemoverEventoCalculoEvento = 0, EmpresaErroRemoverEventoCalculoEvento = 0;
  };

  // DataDem and FormaCalculo of one contract of the company (Null when the
  // item does not hold exactly one contract of it).
  std::pair<pl::Variant, pl::Variant> DadosContrato(const std::string& contrato) {
    // Returning early keeps lists and empty items away from Lit, which would turn them into
    // contract 0.
    if (!UmInteiro(contrato) || !UmInteiro(Param("CodigoEmpresa"))) return {pl::Variant::Null(), pl::Variant::Null()};
    auto ds = pl::ExecutarSQL("SELECT DATADEM, FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOEMPRESA = " +
                              Lit(Param("CodigoEmpresa")) + " AND CODIGOFUNCCONTR = " + Lit(contrato));
    // A code that does not exist in the company gives the same pair of Nulls as a list.
    if (ds->IsEmpty()) return {pl::Variant::Null(), pl::Variant::Null()};
    return {ds->Fields(0)->AsVariant(), ds->Fields(1)->AsVariant()};
  }

  // One FuncContratoProf row for a selected contract is taken as proof that it was converted;
  // GravarContratoProfessor writes such rows. In a multiple selection a single converted contract
  // is enough to refuse all of them. FilterInterval is joined straight after the company
  // condition, so it brings its own "and".
  bool ContratoJaConvertido() {
    auto ds = pl::ExecutarSQL(
        "select FCP.CodigoEmpresa from FuncContratoProf FCP" +
        pl::MontarWhere("FCP.CodigoEmpresa = " + Lit(Param("CodigoEmpresa")) +
                        pl::FilterInterval("FCP.CodigoFuncContr", pl::Trim(Param("CodigoFuncContrOrigem")))));
    return !ds->IsEmpty();
  }

  void LerParametros() {
    // Read again although ValidarDado sets it too, so that this method does not depend on the
    // validation. It must precede DefinirContratoDestino, which branches on the type.
    FTipoConversao = pl::StrToIntDef(pl::Trim(Param("pTipoConversao")), 1);
    // Origin and destination company are the same here and are not changed afterwards. The SQL
    // below still keeps them apart, so the parts that compare the two companies reduce to the
    // single-company case.
    FCodigoEmpresaDest = FCodigoEmpresaOrig = pl::Trim(Param("CodigoEmpresa"));
    DefinirContratoDestino();
    FCodigoFuncContrOrig = pl::Trim(Param("CodigoFuncContrOrigem"));
    FCodigoEventoDestDiurno = pl::Trim(Param("CodigoEventoDestinoDiurno"));
    FCodigoEventoDestNoturno = pl::Trim(Param("CodigoEventoDestinoNoturno"));
    FCodigoEventoDsrDestDiurno = pl::Trim(Param("CodigoEventoDsrDestinoDiurno"));
    FCodigoEventoDsrDestNoturno = pl::Trim(Param("CodigoEventoDsrDestinoNoturno"));
  }
  void DefinirContratoDestino() {
    // For types 1 and 2 the next free contract code is taken once per run, which fits the single
    // origin contract those types work with. For type 4 the value set here is replaced, contract
    // by contract, in ConverterEventosTipoAula.
    FCodigoFuncContrDest = (FTipoConversao == 1 || FTipoConversao == 2) ? NovoCodigoFuncContr()
                                                                         : pl::Trim(Param("CodigoFuncContrDestino"));
  }
  std::string NovoCodigoFuncContr() {
    return std::to_string(pl::nDMSQLDataSet().PegarProximoCodigo("FuncContrato", "CodigoFuncContr",
                                                                  "CodigoEmpresa = " + Lit(Param("CodigoEmpresa"))));
  }

  // The condition of the origin contracts on a table alias.
  std::string FiltroOrigem(const std::string& alias) const {
    // A bare condition for the given alias, without WHERE, so it can be combined with others. It
    // reads FCodigoFuncContrOrig, which holds the full selection until DefinirContratos narrows it
    // to one contract. Queries that need the whole selection must therefore be opened before the
    // conversion loop begins.
    return alias + ".CODIGOEMPRESA = " + Lit(FCodigoEmpresaOrig) +
           pl::FilterInterval(alias + ".CODIGOFUNCCONTR", FCodigoFuncContrOrig);
  }

  // Opens everything that describes the origin contracts before a row is written. The later steps
  // change or delete calculation rows, while the messages and the sharing of the other events
  // still work from what is read here under the original contract codes.
  void AbrirDadosConversao() {
    // Drives the conversion loop, one row per contract. The names travel with it for the headers
    // and lines of the notice tree.
    FCurFunc = pl::ExecutarSQL(
        "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, E.NOMEEMPRESA, FP.NOMEFUNC FROM FUNCCONTRATO FC "
        "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA WHERE " + FiltroOrigem("FC") +
        " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR");
    // Collects class types from two places, FUNCAULA directly and the weekly timetable through the
    // event of the class type. UNION lists a type found in both only once. What remains are the
    // types without a PROFTIPOAULA row of the same code in the company. The LEFT JOIN keeps a type
    // even when its description cannot be found.
    FCurProfTipoAulaInexistente = pl::ExecutarSQL(
        "SELECT X.CODIGOEMPRESA, E.NOMEEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC, X.CODIGOTIPOAULA, TA.DESCRTIPOAULA "
        "FROM (SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA FROM FUNCAULA FA WHERE " +
        FiltroOrigem("FA") +
        " UNION SELECT FH.CODIGOEMPRESA, FH.CODIGOFUNCCONTR, T.CODIGOTIPOAULA FROM FUNCHORPROF FH JOIN TIPOAULA T "
        "ON T.CODIGOEVENTO = FH.CODIGOEVENTO WHERE " + FiltroOrigem("FH") +
        ") X JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = X.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
        "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN EMPRESA E ON E.CODIGOEMPRESA = "
        "X.CODIGOEMPRESA LEFT JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = X.CODIGOTIPOAULA WHERE NOT EXISTS (SELECT 1 "
        "FROM PROFTIPOAULA PTA WHERE PTA.CODIGOEMPRESA = X.CODIGOEMPRESA AND PTA.CODIGOPROFTIPOAULA = "
        "X.CODIGOTIPOAULA) ORDER BY X.CODIGOEMPRESA, X.CODIGOFUNCCONTR, FP.NOMEFUNC, X.CODIGOTIPOAULA");
    // Used for the report alone. FUNCAULA may hold several rows of one class type with different
    // dates and hourly values; the grouping reduces them to one line each.
    FCurProfTipoAulaExistente = pl::ExecutarSQL(
        "SELECT FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA, TA.DESCRTIPOAULA FROM FUNCAULA FA LEFT JOIN "
        "TIPOAULA TA ON TA.CODIGOTIPOAULA = FA.CODIGOTIPOAULA WHERE " + FiltroOrigem("FA") +
        " GROUP BY FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA, TA.DESCRTIPOAULA "
        "ORDER BY FA.CODIGOEMPRESA, FA.CODIGOFUNCCONTR, FA.CODIGOTIPOAULA");
    // True for a calculation row whose event belongs to a class type the contract has in FUNCAULA.
    // It is used as it stands for FCurCalculoEvento and negated for FCurCalculoEventoOutros, so no
    // calculation row lands in both datasets.
    const std::string eventoDeAula =
        "EXISTS (SELECT 1 FROM FUNCAULA FA JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = FA.CODIGOTIPOAULA WHERE "
        "FA.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FA.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND TA.CODIGOEVENTO = "
        "CE.CODIGOEVENTO)";
    // Feeds the messages about removed events. Those are written after the rows have been deleted,
    // so event descriptions and periods have to be collected in advance.
    FCurCalculoEvento = pl::ExecutarSQL(
        "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, FP.NOMEFUNC, CE.CODIGOPERCALCULO, PC.COMPET, CE.CODIGOEVENTO, "
        "EV.DESCREVENTO FROM CALCULOEVENTO CE JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
        "FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
        "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
        "LEFT JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " + FiltroOrigem("CE") + " AND " +
        eventoDeAula + " ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.CODIGOPERCALCULO");
    // The rows that GravarEventosNaoTipoAula shares out among the class types. The structure code
    // comes along because it decides how the reference is treated. Weekly-rest events are not
    // filtered out here as such.
    FCurCalculoEventoOutros = pl::ExecutarSQL(
        "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, EV.CODIGOESTRUT, "
        "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, CE.ORIGEMDADO FROM FUNCPERCALCULO FPC JOIN CALCULOEVENTO CE "
        "ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND "
        "CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO LEFT JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE " +
        FiltroOrigem("FPC") + " AND NOT " + eventoDeAula +
        " ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO");
  }
  // Also called after EfetuarConversao has already let go of FCurFunc; resetting an empty pointer
  // does nothing.
  void LiberarDados() {
    FCurFunc.reset();
    FCurProfTipoAulaInexistente.reset();
    FCurProfTipoAulaExistente.reset();
    FCurCalculoEvento.reset();
    FCurCalculoEventoOutros.reset();
    FProgresso.reset();
  }

  // The counts match the calls to Passo in each Converter method: six for type 1, one for type 2,
  // five for type 3 and five per contract for type 4. With three contracts of type 4 that is 15.
  // Adding or removing a Passo call means adjusting these numbers.
  void PrepararProgressoConversao() {
    int passos = 1;
    switch (FTipoConversao) {
      case 1: passos = 6; break;
      case 2: passos = 1; break;
      case 3: passos = 5; break;
      default: passos = 5 * FCurFunc->RecordCount(); break;
    }
    // The extra step is the "Efetuando Conversão" one that EfetuarConversao reports before its
    // loop, making 16 in the example of three contracts.
    FProgresso->ConfigurarProgressoTotal(passos + 1, "Inicilizando procedimentos para conversão");
    FProgresso->MostrarSimples();
  }
  void Passo(const char* texto) { FProgresso->IncProgressoTotal(texto); }

  // A header "<company> <name> - <title>", added once per run.
  pl::TnNoMsg Cabecalho(pl::TnNoMsg& no, int tipo, int empresa, const std::string& nomeEmpresa,
                        const std::string& titulo) {
    // The node is passed by reference and filled on first use. Later calls return it unchanged and
    // ignore their text, so the title of the first call stays.
    if (no == 0) no = MsgTree(tipo, std::to_string(empresa) + " " + nomeEmpresa + " - " + titulo);
    return no;
  }
  pl::TnNoMsg CabecalhoAtual(pl::TnNoMsg& no, int tipo, const std::string& titulo) {
    // Takes the company from FFunc, so it is usable only once the conversion loop has loaded a
    // contract. AvisarTiposAulaInexistentes runs without that loop and calls Cabecalho with the
    // dataset's own fields instead.
    return Cabecalho(no, tipo, FFunc.CodigoEmpresa, FFunc.NomeEmpresa, titulo);
  }
  static std::string LinhaEmpregado(int contrato, const std::string& nome) {
    return " Empregado: " + std::to_string(contrato) + " - " + nome + " - ";
  }

  // Takes the place of the conversion when class types are missing: it builds one warning line per
  // contract and type, and changes no data.
  void AvisarTiposAulaInexistentes() {
    auto& ds = *FCurProfTipoAulaInexistente;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      const pl::TnNoMsg pai =
          Cabecalho(FNos.EmpresaNaoPossuiTipoAula, pl::ntMsgAviso, ds.FieldByName("CODIGOEMPRESA")->AsInteger(),
                    ds.FieldByName("NOMEEMPRESA")->AsString(),
                    "Não possui vinculado o Tipo de Aula Antigo, Para o Tipo de Aula Novo");
      MsgTree(pl::ntMsgAviso,
              LinhaEmpregado(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(), ds.FieldByName("NOMEFUNC")->AsString()) +
                  "Tipo Aula: " + ds.FieldByName("CODIGOTIPOAULA")->AsString() + " " +
                  ds.FieldByName("DESCRTIPOAULA")->AsString(),
              pai);
    }
  }

  // The inner try lets go of FCurFunc before the transaction ends, the outer one undoes
  // everything. A failure in the third contract therefore cancels the first two as well. The
  // exception is thrown on so that Executar can free the remaining data.
  void EfetuarConversao() {
    FFoiProcesado = false;
    pl::TnDMConexao& con = *pl::nDMConexao();
    try {
      con.StartTransaction(1, true, false);
      try {
        Passo("Efetuando Conversão");
        for (FCurFunc->First(); !FCurFunc->Eof(); FCurFunc->Next()) {
          FFunc = {FCurFunc->FieldByName("CODIGOEMPRESA")->AsInteger(),
                   FCurFunc->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                   FCurFunc->FieldByName("NOMEEMPRESA")->AsString(), FCurFunc->FieldByName("NOMEFUNC")->AsString()};
          // Must be repeated for each row. The previous contract may have left
          // FCodigoFuncContrOrig pointing at the destination.
          DefinirContratos();
          switch (FTipoConversao) {
            case 1: ConverterComHistorico(); break;
            case 2: ConverterSemHistorico(); break;
            case 3: ConverterParaOutroContrato(); break;
            default: ConverterContratoAtual(); break;
          }
          // Set once one contract has gone through. AtualizarContratos looks at it and does
          // nothing when the very first contract failed.
          FFoiProcesado = true;
        }
        // Released before the commit, and in the handler below before the rollback, so the loop's
        // dataset is gone when the transaction ends.
        FCurFunc.reset();
        con.Commit(1);
      } catch (...) {
        FCurFunc.reset();
        throw;
      }
      // Types 1 and 4 close with a reminder because GravarContratoProfessor derives the weekly
      // hours from the old timetable. It is added after the commit, when the contracts have really
      // changed.
      if (FTipoConversao == 1 || FTipoConversao == 4)
        MsgTree(pl::ntMsgAviso, "Verifique as horas semanais do contrato. ");
    } catch (...) {
      // Undoes all contracts of the run, not just the failing one.
      con.RollBack(1);
      MsgTree(pl::ntMsgErro, "Conversão cancelada.");
      AtualizarContratos();
      throw;
    }
    // The collected tree is handed over only on success, after the commit, so its confirmation
    // lines speak of changes that are stored.
    FAvisos->Listar(GetMsgTreeLista());
    FAvisos.reset();
    AtualizarContratos();
  }
  // Refreshes four data modules, named by class, that deal with contracts. It is called after a
  // commit and after a rollback alike.
  void AtualizarContratos() {
    if (!FFoiProcesado) return;
    for (const char* classe : {"TnMoxDMFuncContrato", "TnMoxDCFuncContrato", "TnMoxDMFuncContratoProf",
                               "TnMoxDCFuncContratoProf"})
      pl::AtualizarDM(classe, "", 0);
  }

  void DefinirContratos() {
    // FCodigoFuncContr is the contract that ends up with the new rows: the contract itself for
    // type 4, the destination otherwise. For type 1 from contract 50 to the new 81, this gives
    // "81" here and "50" as the origin.
    FCodigoFuncContr = FTipoConversao == 4 ? std::to_string(FFunc.CodigoFuncContr) : FCodigoFuncContrDest;
    FCodigoFuncContrOrig = std::to_string(FFunc.CodigoFuncContr);
  }

  // The contract row and its registrations come first, as the history is hung on them.
  // ConverterEventosTipoAula writes the new events and the CALCULOPROF rows that the professor
  // contract, the shared events and the salaries are built from. The old events are still read by
  // those steps, so RemoverEventosAntigos has to stay last.
  void ConverterComHistorico() {
    GravarNovoContrato();
    ConverterEventosTipoAula();
    GravarDebitoFGTS();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    // Applies to the contract as selected, which drops to form 1; the new contract received form 2
    // when it was inserted.
    AtualizarFormaCalculo(1);
    AjustarSalario();
    RemoverEventosAntigos();
  }
  // Copies the contract and its registrations and changes the origin's form, but leaves the
  // calculation history and the teacher tables alone.
  void ConverterSemHistorico() {
    GravarNovoContrato();
    AtualizarFormaCalculo(1);
  }
  void ConverterParaOutroContrato() {
    // The header is written first because its title names the origin contract.
    // ConverterEventosTipoAula then redirects FCodigoFuncContrOrig to the destination, and the
    // title would name the same contract twice.
    CabecalhoAtual(FNos.LevarEventosOutroContrato, pl::ntMsgConfirmacao,
                   "Criado históricos para o contrato " + FCodigoFuncContrDest + ", a partir do contrato " +
                       FCodigoFuncContrOrig);
    // The destination already exists, so no contract is copied and the form of neither contract is
    // changed.
    ConverterEventosTipoAula();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    AjustarSalario();
    RemoverEventosAntigos();
  }
  void ConverterContratoAtual() {
    // Here origin and destination are the same contract, so the new rows are written beside the
    // old ones until RemoverEventosAntigos deletes the latter.
    ConverterEventosTipoAula();
    GravarContratoProfessor();
    GravarEventosNaoTipoAula();
    AtualizarFormaCalculo(2);
    AjustarSalario();
    RemoverEventosAntigos();
  }

  // Uses the code in FFunc rather than FCodigoFuncContrOrig. In type 1 the latter already names
  // the new contract when this runs, and the update would hit the wrong one.
  void AtualizarFormaCalculo(int forma) {
    pl::ExecutarSQLDireto(pl::Format("Update FuncContrato Set FormaCalculo = " + std::to_string(forma) +
                                         " where CodigoEmpresa = %0:s and CodigoFuncContr = %1:s",
                                     {Lit(FCodigoEmpresaOrig), pl::InteiroParaSQL(FFunc.CodigoFuncContr)}));
  }

  // ---- copy of the contract and its registrations ----------------------------------
  void GravarNovoContrato() {
    Passo("Gravando dados no novo contrato");
    // The literals are built while FCodigoFuncContrOrig still names the real origin, since this
    // method runs before ConverterEventosTipoAula.
    const std::string empDest = Lit(FCodigoEmpresaDest), contrDest = Lit(FCodigoFuncContrDest),
                      empOrig = Lit(FCodigoEmpresaOrig), contrOrig = Lit(FCodigoFuncContrOrig);
    // The contract: the origin's row as a teacher contract (type 20, form 2)
    // whose registration number is its own code.
    std::string sql = pl::PegarSQL("FuncContratoIns");
    pl::SubstituirParametroSQL(sql, "CodigoEmpresaDest", empDest);
    pl::SubstituirParametroSQL(sql, "CodigoFuncContrDest", contrDest);
    // The parameter is replaced by the column's own name, so the value is carried over from the
    // origin row. DataTransfEmp in the next line is emptied with a plain null instead.
    pl::SubstituirParametroSQL(sql, "CodigoLocalCtb", "CodigoLocalCtb");
    pl::SubstituirParametroSQL(sql, "DataTransfEmp", "null");
    pl::SubstituirParametroSQL(sql, "CodigoEmpresaOrig", empOrig);
    pl::SubstituirParametroSQL(sql, "CodigoFuncContrOrig", contrOrig);
    pl::SubstituirParametroSQL(sql, "CodigoMatricula", pl::ValorParaSQL(pl::Variant(pl::Trim(FCodigoFuncContrDest))));
    // These two columns have no parameter in the stored statement, so their text is exchanged
    // directly.
    SubstituirItem(sql, "O.CODIGOTIPOCONTR,", "20,");
    SubstituirItem(sql, "O.FORMACALCULO,", "2,");
    pl::ExecutarSQLDireto(sql);

    pl::ExecutarSQLDireto(
        "Insert into FuncSindicato (CodigoEmpresa, CodigoFunCcontr, DataInicial, Sindicalizado, CodigoSind, "
        "DescMensSind, DescContribSind, DescTaxaAssist, DescCustConfed, DescontaRevSal, MesContribSind, "
        "DescAnoAdmissao) Select cast(" + empDest + " as integer), cast(" + contrDest + " as integer), "
        "FS.DataInicial, FS.Sindicalizado, FS.CodigoSind, FS.DescMensSind, FS.DescContribSind, FS.DescTaxaAssist, "
        "FS.DescCustConfed, FS.DescontaRevSal, FS.MesContribSind, FS.DescAnoAdmissao from FuncSindicato FS where "
        "FS.CodigoEmpresa = " + empOrig + " and FS.CodigoFuncContr = " + contrOrig);

    // All these stored statements receive the same four values in the same order: destination
    // company, destination contract, origin company, origin contract. A statement added to the
    // list has to accept them in that order.
    for (const char* nome :
         {"BaseOutroContrIns", "DependenteIns", "DependEducIns", "DependPerIRIns", "FuncAdicionalIns1",
          "FuncAnotacaoIns", "FuncAnuidadeIns", "FuncCargoIns1", "FuncContrAntIns", "FuncEscalaIns1",
          "FuncEstabilIns1", "FuncExameMedIns1", "FuncQualifIns1", "FuncSalarioIns1", "FuncSelecaoIns",
          "PensaoJudIns", "PensaoJudEvIns", "PeriodoAquisIns1", "AdtoFeriasIns", "ReciboFeriasIns1",
          "FeriasEventoIns1", "ValeIns", "ValeParcelaIns1", "FuncComplIns"})
      pl::ExecutarSQLDireto(pl::Format(pl::AjustarParametrosSQLExterno(nome), {empDest, contrDest, empOrig, contrOrig}));

    // Workplace history, documents and annuities, each row of the origin
    // again for the new contract (columns named: their order in the table
    // is no concern of the copy).
    constexpr const char* kLocal =
        "DATATRANSF, CODIGOESTAB, CLASSIFORGAN, LIVROREG, FOLHALIVROREG, FICHAREG, DATAHORACADAST, CODIGOMOTIVO, "
        "TIPOADMRAIS, TIPOADMCAGED, TIPOAFASTSEFIP, TIPOAFASTRAIS, TIPOAFASTCAGED, TIPOADM, TIPOTRANSF, INDICATADM";
    // One column list serves both the insert and the select, so the two cannot drift apart. Only
    // the contract code differs from the origin row.
    pl::ExecutarSQLDireto(std::string("insert into FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, ") + kLocal +
                          ") select CODIGOEMPRESA, " + contrDest + ", " + kLocal +
                          " from FUNCLOCAL where CODIGOEMPRESA = " + empOrig + " and CodigoFuncContr = " + contrOrig);
    // Table and column list for copies that differ in nothing else. The columns become part of a
    // Format pattern, so a percent sign in them would be read as a placeholder.
    const std::vector<std::pair<const char*, const char*>> copias = {
        {"FUNCDOCUMENTO", "DATAINICIAL, DESCRICAO"},
        {"FUNCDOCITEM", "DATAINICIAL, CODIGODOC, DATAENTREGA, ENTREGOU"},
        {"FUNCHISTANUIDADE",
         "DATAINICIO, SEQ, CODIGOTEMPOSERVICO, DATAFIM, TIPOANUIDADE, CODIGOANUIDADE, PERCGARANTIDO, SITUACAO, "
         "ANUIDADE"}};
    // The first two %s fill the select list with the new key and the last two the filter with the
    // old one, matching the order of the values passed.
    for (const auto& [tabela, colunas] : copias)
      pl::ExecutarSQLDireto(pl::Format(std::string("insert into ") + tabela +
                                           " (CODIGOEMPRESA, CODIGOFUNCCONTR, " + colunas + ") select %s, %s, " +
                                           colunas + " from " + tabela +
                                           " where CODIGOEMPRESA = %s and CodigoFuncContr = %s ",
                                       {empDest, contrDest, empOrig, contrOrig}));

    {
      auto cfg = pl::ExecutarSQL("CfgEmpresaMox03",
                                 pl::VarArrayOf({pl::StrToIntDef(FCodigoEmpresaOrig, 0),
                                                 pl::StrToIntDef(FCodigoEmpresaDest, 0)}));
      // A row returned here produces an error header in the notice tree, but no exception: the
      // conversion continues and the salary histories are left for the user to look over.
      if (!cfg->IsEmpty())
        CabecalhoAtual(FNos.EmpresaNaoPossuiTabelasSalariais, pl::ntMsgErro,
                       "Tabelas salariais inconsistentes, verifique os históricos salariais gerados");
    }

    // The same three parameters serve both copies below.
    pl::TParams p;
    p.Add("pCodigoFuncContrDestino", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrDest, 0));
    p.Add("pCodigoEmpresa", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoEmpresaOrig, 0));
    p.Add("pCodigoFuncContrOrigem", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrOrig, 0));
    // The class types, and the timetable below, must exist under the new code. Once the history
    // has been copied, GravarContratoProfessor, GravarFuncSalarioProf and RemoverEventosAntigos
    // read FUNCAULA and FUNCHORPROF by that code and no longer by the origin's.
    pl::ExecutarSQLDireto(
        "insert into FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) select "
        "FA.CODIGOEMPRESA, cast(:pCodigoFuncContrDestino as integer), FA.CODIGOTIPOAULA, FA.DATAINICIAL, "
        "FA.VALORHORA from FUNCAULA FA where FA.CODIGOEMPRESA = :pCodigoEmpresa and FA.CODIGOFUNCCONTR = "
        ":pCodigoFuncContrOrigem",
        p);
    pl::ExecutarSQLDireto(
        "insert into FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, NUMEROHORAS, "
        "CODIGOEVENTO, CODIGOOUTEMP, CODIGOCENTROCUSTO, HORAINICIAL, HORAFINAL) select FH.CODIGOEMPRESA, "
        "cast(:pCodigoFuncContrDestino as integer), FH.DATAINICIAL, FH.DIASEMANA, FH.SEQ, FH.NUMEROHORAS, "
        "FH.CODIGOEVENTO, FH.CODIGOOUTEMP, FH.CODIGOCENTROCUSTO, FH.HORAINICIAL, FH.HORAFINAL from FUNCHORPROF FH "
        "where FH.CODIGOEMPRESA = :pCodigoEmpresa and FH.CODIGOFUNCCONTR = :pCodigoFuncContrOrigem",
        p);

    const std::string titulo =
        "Criado um novo contrato " + FCodigoFuncContrDest + ", a partir do contrato " + FCodigoFuncContrOrig;
    // Types 1 and 2 share this method but keep separate header nodes.
    if (FTipoConversao == 1)
      CabecalhoAtual(FNos.NovoContrato, pl::ntMsgConfirmacao, titulo);
    else if (FTipoConversao == 2)
      CabecalhoAtual(FNos.NovoContratoSemHistorico, pl::ntMsgConfirmacao, titulo);
  }

  // ---- class-type events ---------------------------------------------------------------
  void ConverterEventosTipoAula();
  void GravarDebitoFGTS();
  void RemoverEventosAntigos();
  void LinhasEventoSubstituido(int evento);
  // ---- teacher class types, other events, salaries -----------------------------------
  void GravarContratoProfessor();
  void GravarEventosNaoTipoAula();
  void AjustarSalario();
  void GravarFuncSalario();
  void GravarFuncSalarioProf();

  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  // True after at least one contract of the run was converted, even if the run is rolled back
  // later.
  bool FFoiProcesado = false;
  // Codes kept as text. FCodigoFuncContrOrig goes through three stages: the whole selection, the
  // current contract, and for types 1 and 3 the destination. FCodigoFuncContr is the contract
  // receiving the new rows. Code that needs the contract the user selected should take it from
  // FFunc.
  std::string FCodigoFuncContr, FCodigoFuncContrOrig, FCodigoFuncContrDest, FCodigoEmpresaOrig, FCodigoEmpresaDest;
  std::string FCodigoEventoDestDiurno, FCodigoEventoDestNoturno, FCodigoEventoDsrDestDiurno,
      FCodigoEventoDsrDestNoturno;
  int FTipoConversao = 1;
  // Working values of GravarEventosNaoTipoAula, set back for each event it shares out: the class
  // type last added to the percentage total, that total, and the hours to share by.
  int FCodigoProfTipoAulaUltimo = 0;
  double FTotalPercentualHorarioTipoAula = 0, FTotalSomaHorarioTipoAula = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurFunc, FCurProfTipoAulaInexistente, FCurProfTipoAulaExistente,
      FCurCalculoEvento, FCurCalculoEventoOutros;
  TnMapFuncContrato FFunc;
  TNos FNos;
  std::unique_ptr<pl::TnAviso> FAvisos;

  static const pl::ParamItemDef Form[];
};

// Copies periods and history where the type calls for it, sums the old events into the four
// destination events in CALCULOEVENTO, then writes the results per class type to CALCULOPROF. From
// the redirection of the origin onwards, source and destination are the same contract.
void TnMoxDPDuplicarContrFunc::ConverterEventosTipoAula() {
  Passo("Gravando dados no referente aos eventos");
  // Each contract of a type 4 run is its own destination. This has to happen before `dest` is
  // built in the next line.
  if (FTipoConversao == 4) FCodigoFuncContrDest = FCodigoFuncContr;
  const std::string emp = Lit(FCodigoEmpresaOrig), empDest = Lit(FCodigoEmpresaDest), dest = Lit(FCodigoFuncContrDest);
  const std::string usuario = pl::InteiroParaSQL(pl::nDMConexao()->CodigoUsuario());
  // Taken once, so the calculation rows written for this contract carry the same timestamp.
  const std::string agora = pl::ValorParaSQL(pl::Variant::FromDate(pl::Now()), pl::kTipoCampoTimeStamp);

  // The calculation periods: each period of the source goes to the
  // destination company's period of the same type and competence; inside
  // one company that is the period itself.
  auto menor = [&](const char* coluna, const char* tabela) {
    // Looks up the earliest date in one of the destination's own histories (position, schedule,
    // workplace, salary), because that contract need not have the dates of the origin. Without any
    // row the result is NULL.
    return std::string("(SELECT MIN(X.") + coluna + ") FROM " + tabela +
           " X WHERE X.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = " + dest + ")";
  };
  // A period is skipped when the destination already has it. For type 4 the destination is the
  // source, so nothing is inserted; for type 3 the rows already there stay untouched. Periods of
  // calculation type 7 are left out on both sides of the match. This comes first because the event
  // queries below reach their rows through FUNCPERCALCULO.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATAESCALA, DATALOCAL, "
      "DATASALARIO, DATAPGTOFOLHA, SEQCALCULO, CODIGOEMPRESAIMP, CODIGOPERCALCIMP, ORIGEMDADO, EMITEENVEL, "
      "DATAHORALCTO, CODIGOUSUARIO, CODIGOSIND, DATASINDCONVENCAO, DATASINDCONTRIB1, DATASINDCONTRIB2, "
      "DATASINDCONTRIB3, DATASINDCONTRIB4, DATASINDCONTRIB5, DATASINDCONTRIB6) SELECT " + empDest + ", " + dest +
      ", P.CODIGOPERCALCULO, " + menor("DATAINICIAL", "FUNCCARGO") + ", " + menor("DATAINICIAL", "FUNCESCALA") + ", " +
      menor("DATATRANSF", "FUNCLOCAL") + ", " + menor("DATAINICIAL", "FUNCSALARIO") +
      ", FPC.DATAPGTOFOLHA, FPC.SEQCALCULO, P.CODIGOEMPRESA, P.CODIGOPERCALCULO, FPC.ORIGEMDADO, FPC.EMITEENVEL, "
      "FPC.DATAHORALCTO, FPC.CODIGOUSUARIO, FPC.CODIGOSIND, FPC.DATASINDCONVENCAO, FPC.DATASINDCONTRIB1, "
      "FPC.DATASINDCONTRIB2, FPC.DATASINDCONTRIB3, FPC.DATASINDCONTRIB4, FPC.DATASINDCONTRIB5, FPC.DATASINDCONTRIB6 "
      "FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND "
      "PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = " + empDest +
      " AND P.CODIGOTIPOCALC = PC.CODIGOTIPOCALC AND P.COMPET = PC.COMPET AND (P.CODIGOEMPRESA <> FPC.CODIGOEMPRESA "
      "OR P.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO) WHERE FPC.CODIGOEMPRESA = " + emp +
      " AND FPC.CODIGOFUNCCONTR = " + Lit(FCodigoFuncContrOrig) +
      " AND PC.CODIGOTIPOCALC <> 7 AND P.CODIGOTIPOCALC <> 7 AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO D WHERE "
      "D.CODIGOEMPRESA = " + empDest + " AND D.CODIGOFUNCCONTR = " + dest +
      " AND D.CODIGOPERCALCULO IN (FPC.CODIGOPERCALCULO, P.CODIGOPERCALCULO))");

  // Types 1 and 3: the whole calculation history goes to the destination,
  // whose own rows every later step reads.
  if (FTipoConversao == 1 || FTipoConversao == 3) {
    // Copies the events as they are, old class-type events included, since the sums below are
    // taken from the copy. User and time are those of this run.
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) SELECT CE.CODIGOEMPRESA, " + dest +
        ", CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, " + usuario + ", " +
        agora + ", 2 FROM FUNCPERCALCULO FPC JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND "
        "CE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE "
        "FPC.CODIGOEMPRESA = " + emp + " AND FPC.CODIGOFUNCCONTR = " + Lit(FCodigoFuncContrOrig));
    // From here on the origin code names the destination, and the selected contract's calculation
    // rows stay as they were. Going from 50 to 81, FCodigoFuncContrOrig is now "81" while FFunc
    // still says 50.
    FCodigoFuncContrOrig = FCodigoFuncContrDest;
  }
  // Built only after the redirection. For types 1 and 3 it now equals `dest`, and for type 4 the
  // two were equal from the start, so the checks on existing rows below may use either.
  const std::string orig = Lit(FCodigoFuncContrOrig);

  // The four destination events per period from the sums of the source's
  // class-type and weekly-rest events.
  const std::string empCE = "CE.CODIGOEMPRESA";
  const std::string diurnos = EventosTipoAula(empCE, kLigaDiurno), noturnos = EventosTipoAula(empCE, kLigaNoturno);
  const std::string dsr = std::string("SELECT EV.CODIGOEVENTO FROM EVENTO EV WHERE EV.CODIGOESTRUT = ") + kEstruturaDsr;
  // Weekly-rest events that have at least one nocturnal class-type event among their base events
  // in EVENTOBASE.
  const std::string dsrNoturno = dsr + " AND EXISTS (SELECT 1 FROM EVENTOBASE EB WHERE EB.CODIGOEVENTO = "
                                       "EV.CODIGOEVENTO AND EB.CODIGOEVENTOBASE IN (" + noturnos + "))";
  // A sum over one period of the row around it, with 0 when no event matches. It expects the alias
  // FPC outside and defines CE inside; the event lists rely on that CE for their company.
  auto soma = [](const char* coluna, const std::string& eventos) {
    return std::string("COALESCE((SELECT SUM(CE.") + coluna + ") FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = "
           "FPC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO AND CE.CODIGOFUNCCONTR = "
           "FPC.CODIGOFUNCCONTR AND CE.CODIGOEVENTO IN (" + eventos + ")), 0)";
  };
  // The base is common to all four destination events: the sum of the diurnal class-type bases.
  const std::string base = soma("BASEEVENTO", diurnos), referDiurno = soma("REFEREVENTO", diurnos);
  struct TDestino {
    std::string evento, refer, valor;
  };
  // Each line names a destination event with its own reference and value. Three of them take the
  // diurnal reference; the diurnal weekly-rest event takes the sum of the rest events instead.
  const TDestino destinos[] = {
      {FCodigoEventoDestDiurno, referDiurno, soma("VALOREVENTO", "SELECT TA.CODIGOEVENTO FROM TIPOAULA TA")},
      {FCodigoEventoDestNoturno, referDiurno, soma("VALOREVENTO", noturnos)},
      {FCodigoEventoDsrDestDiurno, soma("REFEREVENTO", dsr), soma("VALOREVENTO", dsr)},
      {FCodigoEventoDsrDestNoturno, referDiurno, soma("VALOREVENTO", dsrNoturno)}};
  for (const TDestino& d : destinos) {
    const std::string ev = Lit(d.evento);
    // A period with a diurnal event of base 20, reference 6000 and value 2000, plus a rest event
    // of reference 1000 and value 333.33, gives a diurnal row 20/6000/2000 and a rest row
    // 20/1000/333.33. Nocturnal sums of 0 fail V > 0 and leave no row. A period that already has
    // the destination event keeps its existing row.
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) SELECT X.CODIGOEMPRESA, " + dest +
        ", X.CODIGOPERCALCULO, " + ev + ", X.B, X.R, X.V, " + usuario + ", " + agora +
        ", 2 FROM (SELECT FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, " + base + " AS B, " + d.refer + " AS R, " +
        d.valor + " AS V FROM FUNCPERCALCULO FPC WHERE FPC.CODIGOEMPRESA = " + emp + " AND FPC.CODIGOFUNCCONTR = " +
        orig + ") X WHERE X.V > 0 AND NOT EXISTS (SELECT 1 FROM CALCULOEVENTO D WHERE D.CODIGOEMPRESA = "
        "X.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = " + orig + " AND D.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND "
        "D.CODIGOEVENTO = " + ev + ")");
  }

  // The results per class type of each destination event.
  const std::string origemCE =
      "FROM FUNCPERCALCULO FPC JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
      "FPC.CODIGOFUNCCONTR AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO ";
  const std::string ondeOrigem = " WHERE FPC.CODIGOEMPRESA = " + emp + " AND FPC.CODIGOFUNCCONTR = " + orig;
  // A weekly-rest event has no class type of its own. It is traced through its base events in
  // EVENTOBASE to the old class type and from there to the teacher class type. DISTINCT drops the
  // repeats that appear when several base events lead to the same type.
  auto viaBase = [&](const char* estruturas, const char* ligacao) {
    return "SELECT DISTINCT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, PTA.CODIGOPROFTIPOAULA AS CODIGOPROFTIPOAULA, "
           "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO " + origemCE +
           "JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO JOIN EVENTOBASE EB ON EB.CODIGOEVENTO = CE.CODIGOEVENTO "
           "JOIN TIPOAULA TA ON TA.CODIGOEVENTO = EB.CODIGOEVENTOBASE JOIN PROFTIPOAULA PTA ON PTA.CODIGOEMPRESA = "
           "CE.CODIGOEMPRESA AND " + ligacao + " = TA.CODIGOTIPOAULA" + ondeOrigem + " AND EV.CODIGOESTRUT IN (" +
           estruturas + ")";
  };
  // Each destination event with the query that supplies its rows. All four queries must return the
  // same columns, company, period, class type, base, reference and value, because the insert below
  // reads them by name.
  const std::pair<std::string, std::string> fontes[] = {
      {FCodigoEventoDestDiurno,
       "SELECT DISTINCT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, TA.CODIGOTIPOAULA AS CODIGOPROFTIPOAULA, "
       "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO " + origemCE +
           "JOIN TIPOAULA TA ON TA.CODIGOEVENTO = CE.CODIGOEVENTO JOIN PROFTIPOAULA PTA ON PTA.CODIGOEMPRESA = "
           "CE.CODIGOEMPRESA AND PTA.CODIGOTIPOAULA = TA.CODIGOTIPOAULA" + ondeOrigem},
      {FCodigoEventoDestNoturno,
       "SELECT DISTINCT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, PTA.CODIGOPROFTIPOAULA AS CODIGOPROFTIPOAULA, "
       "CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO " + origemCE +
           "JOIN TIPOAULA TA ON TA.CODIGOEVENTO = CE.CODIGOEVENTO JOIN PROFTIPOAULA PTA ON PTA.CODIGOEMPRESA = "
           "CE.CODIGOEMPRESA AND PTA.CODIGOTIPOAULANOT = TA.CODIGOTIPOAULA" + ondeOrigem},
      {FCodigoEventoDsrDestDiurno, viaBase("'01.01.04.02', '01.01.01.02'", "PTA.CODIGOTIPOAULA")},
      {FCodigoEventoDsrDestNoturno, viaBase("'01.01.04.02', '01.01.02.02'", "PTA.CODIGOTIPOAULANOT")}};
  // This is SQL text placed in the select list, so the numbers are drawn by the database.
  // GravarEventosNaoTipoAula uses the same generator, which keeps both sets of rows in one
  // numbering.
  const std::string seq = pl::GetGenCommand("GEN_SEQCALCULOPROF");
  for (const auto& [evento, fonte] : fontes) {
    const std::string ev = Lit(evento);
    // Unlike the sums in CALCULOEVENTO, these rows keep each old event's own base, reference and
    // value. A combination of period, class type and destination event that the contract already
    // has is not written again.
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, DATAINICIAL, "
        "DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, "
        "VALOREVENTO, ORIGEMDADO) SELECT X.CODIGOEMPRESA, " + dest + ", " + seq +
        ", X.CODIGOPERCALCULO, CAST(NULL AS DATE), CAST(NULL AS DATE), CAST(NULL AS SMALLINT), CAST(NULL AS "
        "SMALLINT), " + ev + ", X.CODIGOPROFTIPOAULA, X.BASEEVENTO, X.REFEREVENTO, X.VALOREVENTO, 2 FROM (" + fonte +
        ") X WHERE NOT EXISTS (SELECT 1 FROM CALCULOPROF D WHERE D.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
        "D.CODIGOFUNCCONTR = " + dest + " AND D.CODIGOPERCALCULO = X.CODIGOPERCALCULO AND D.CODIGOPROFTIPOAULA = "
        "X.CODIGOPROFTIPOAULA AND D.CODIGOEVENTO = " + ev + ")");
  }

  // The converted class types of the contract.
  auto& ds = *FCurProfTipoAulaExistente;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    // The dataset covers the whole selection under the original codes, so it is compared with
    // FFunc and not with the redirected origin code.
    if (ds.FieldByName("CODIGOEMPRESA")->AsInteger() != FFunc.CodigoEmpresa ||
        ds.FieldByName("CODIGOFUNCCONTR")->AsInteger() != FFunc.CodigoFuncContr)
      continue;
    const pl::TnNoMsg pai = CabecalhoAtual(FNos.EmpresaPossuiTipoAula, pl::ntMsgConfirmacao,
                                           "Tipo Aula Antiga Convertida para o novo Tipo Aula");
    MsgTree(pl::ntMsgConfirmacao,
            LinhaEmpregado(FFunc.CodigoFuncContr, FFunc.NomeFunc) + "Tipo Aula: " +
                ds.FieldByName("CODIGOTIPOAULA")->AsString() + " " + ds.FieldByName("DESCRTIPOAULA")->AsString(),
            pai);
  }
}

// Type 1: the vacation discount events and the FGTS debits of the class-type
// events move from the origin contract as selected to the new contract.
void TnMoxDPDuplicarContrFunc::GravarDebitoFGTS() {
  // The origin comes from FFunc, because ConverterEventosTipoAula has already made
  // FCodigoFuncContrOrig the new contract.
  const int empOrig = pl::StrToIntDef(FCodigoEmpresaOrig, 0), empDest = pl::StrToIntDef(FCodigoEmpresaDest, 0);
  const int contrDest = pl::StrToIntDef(FCodigoFuncContrDest, 0), contrOrig = FFunc.CodigoFuncContr;
  pl::TParams p;
  p.Add("CODIGOEMPRESADEST", pl::ftInteger).SetValue(empDest);
  p.Add("CODIGOFUNCCONTRDEST", pl::ftInteger).SetValue(contrDest);
  p.Add("CODIGOEMPRESAORIG", pl::ftInteger).SetValue(empOrig);
  p.Add("CODIGOFUNCCONTRORIG", pl::ftInteger).SetValue(contrOrig);
  pl::ExecutarSQLDireto("FeriasEvDctoIns1", p);

  const std::string eD = pl::InteiroParaSQL(empDest), cD = pl::InteiroParaSQL(contrDest),
                    eO = pl::InteiroParaSQL(empOrig), cO = pl::InteiroParaSQL(contrOrig);
  // The total of class-type events of the debit's own contract in the periods whose competence
  // equals the debit's date. It still finds the origin's rows, as only the destination's events
  // are removed at the end.
  const std::string baseAula =
      "(SELECT SUM(CE.VALOREVENTO) FROM CALCULOEVENTO CE JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = "
      "CE.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "WHERE CE.CODIGOEMPRESA = DFF.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = DFF.CODIGOFUNCCONTR AND PC.COMPET = "
      "DFF.DATALCTOCTR AND CE.CODIGOEVENTO IN (SELECT TA.CODIGOEVENTO FROM TIPOAULA TA))";
  // The new debit's base is the class-type total and its amount 8 percent of it: a base of 1234.56
  // gives 98.7648, stored as 98.76. Debits without class-type values are left out. SEQ follows the
  // highest number the origin has for the same date and type.
  pl::ExecutarSQLDireto(
      "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
      "MODALIDADEARQUIVO, BASECALCULO, VALORDEVIDO, VALORADICDEVIDO, CHAVEDEBITOFGTS) SELECT " + eD + ", " + cD +
      ", X.DATALCTOCTR, X.TIPOFGTS, X.SEQ, X.CODIGOESTAB, X.MODALIDADEARQUIVO, X.BASECALCULO, CAST(X.BASECALCULO * "
      "0.08 AS NUMERIC(14, 2)), 0.00, X.CHAVEDEBITOFGTS FROM (SELECT DFF.DATALCTOCTR, DFF.TIPOFGTS, (SELECT "
      "COALESCE(MAX(S.SEQ), 0) + 1 FROM DEBITOFGTSFUNC S WHERE S.CODIGOEMPRESA = DFF.CODIGOEMPRESA AND "
      "S.CODIGOFUNCCONTR = DFF.CODIGOFUNCCONTR AND S.DATALCTOCTR = DFF.DATALCTOCTR AND S.TIPOFGTS = DFF.TIPOFGTS) "
      "AS SEQ, DFF.CODIGOESTAB, DFF.MODALIDADEARQUIVO, COALESCE(" + baseAula +
      ", 0) AS BASECALCULO, DFF.CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC DFF WHERE DFF.CODIGOEMPRESA = " + eO +
      " AND DFF.CODIGOFUNCCONTR = " + cO + ") X WHERE X.BASECALCULO > 0");

  // The origin's debits less what went to the new contract, while that
  // contract has no calculation period of its own in the company.
  const std::string semPeriodos = "NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = " + eD +
                                  " AND F.CODIGOFUNCCONTR = " + cD + ")";
  // Gives the amount to subtract for one column, matched by date and FGTS type; `cond` can narrow
  // the match further. The outer table has no alias, so its columns are written with the full
  // table name and the inner rows use D. In the ELSE case the debit stays as it is.
  auto parte = [&](const char* coluna, const char* cond) {
    return std::string("CASE WHEN ") + semPeriodos + " THEN COALESCE((SELECT SUM(D." + coluna +
           ") FROM DEBITOFGTSFUNC D WHERE D.CODIGOEMPRESA = " + eD + " AND D.CODIGOFUNCCONTR = " + cD +
           " AND D.DATALCTOCTR = DEBITOFGTSFUNC.DATALCTOCTR AND D.TIPOFGTS = DEBITOFGTSFUNC.TIPOFGTS" + cond +
           "), 0) ELSE 0 END";
  };
  // The base is reduced by the new contract's debits of all establishments, the amount due only by
  // those of the same establishment.
  pl::ExecutarSQLDireto("UPDATE DEBITOFGTSFUNC SET BASECALCULO = BASECALCULO - " + parte("BASECALCULO", "") +
                        ", VALORDEVIDO = VALORDEVIDO - " +
                        parte("VALORDEVIDO", " AND D.CODIGOESTAB = DEBITOFGTSFUNC.CODIGOESTAB") +
                        " WHERE CODIGOEMPRESA = " + eO + " AND CODIGOFUNCCONTR = " + cO);
}

void TnMoxDPDuplicarContrFunc::RemoverEventosAntigos() {
  Passo("Procedimentos de remoção dos eventos antigos");
  const std::string emp = Lit(FCodigoEmpresaOrig), dest = Lit(FCodigoFuncContrDest);
  // Three sources: events of the contract's class types, class-type events in its timetable, and
  // weekly-rest events in its calculations. They are looked up on the destination, the contract
  // that holds the old rows by now. UNION leaves each event once.
  auto eventos = pl::ExecutarSQL(
      "SELECT TA.CODIGOEVENTO FROM FUNCAULA FA JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = FA.CODIGOTIPOAULA WHERE "
      "FA.CODIGOEMPRESA = " + emp + " AND FA.CODIGOFUNCCONTR = " + dest +
      " UNION SELECT FH.CODIGOEVENTO FROM FUNCHORPROF FH WHERE FH.CODIGOEMPRESA = " + emp +
      " AND FH.CODIGOFUNCCONTR = " + dest +
      " AND FH.CODIGOEVENTO IN (SELECT T.CODIGOEVENTO FROM TIPOAULA T) UNION SELECT CE.CODIGOEVENTO FROM "
      "CALCULOEVENTO CE JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = " + emp +
      " AND CE.CODIGOFUNCCONTR = " + dest + " AND EV.CODIGOESTRUT = " + kEstruturaDsr);
  std::vector<int> lista;
  // The codes are copied into a list before the first deletion, and class types without an event
  // are passed over.
  for (eventos->First(); !eventos->Eof(); eventos->Next())
    if (!eventos->Fields(0)->IsNull()) lista.push_back(eventos->Fields(0)->AsInteger());
  for (int evento : lista) {
    // CalculoProf is included because GravarEventosNaoTipoAula may have shared out a weekly-rest
    // event there as well.
    for (const char* tabela : {"CalculoEvento CE", "CalculoProf CP"}) {
      // The part after the blank: "CalculoEvento CE" gives "CE", which prefixes the conditions of
      // the deletion.
      const std::string alias = std::string(tabela).substr(std::string(tabela).find(' ') + 1);
      // A failed deletion is only reported: its save point keeps the rest
      // of the conversion.
      pl::TSavePoint sp;
      try {
        pl::ExecutarSQLDireto(pl::Format("delete from " + std::string(tabela) + " where %0:s",
                                         {alias + ".CODIGOEMPRESA = " + emp + pl::FilterInterval(alias + ".CODIGOFUNCCONTR", Lit(FCodigoFuncContrDest)) +
                                          pl::FilterInterval(alias + ".CODIGOEVENTO", std::to_string(evento))}));
        sp.Liberar();
        LinhasEventoSubstituido(evento);
      } catch (const std::exception&) {
        sp.Desfazer();
        const pl::TnNoMsg pai = CabecalhoAtual(FNos.EmpresaErroRemoverEventoCalculoEvento, pl::ntMsgErro,
                                               "Eventos que não foram substituídos após a conversão");
        auto& ce = *FCurCalculoEvento;
        // The dataset was read before the conversion, so it is searched by the contract as
        // selected even though the deletion concerned the destination.
        for (ce.First(); !ce.Eof(); ce.Next())
          if (ce.FieldByName("CODIGOEMPRESA")->AsInteger() == FFunc.CodigoEmpresa &&
              ce.FieldByName("CODIGOFUNCCONTR")->AsInteger() == FFunc.CodigoFuncContr &&
              ce.FieldByName("CODIGOEVENTO")->AsInteger() == evento) {
            MsgTree(pl::ntMsgErro,
                    LinhaEmpregado(FFunc.CodigoFuncContr, ce.FieldByName("NOMEFUNC")->AsString()) + "Evento: " +
                        std::to_string(evento) + " " + ce.FieldByName("DESCREVENTO")->AsString(),
                    pai);
            // One line per event is enough for a failure, whereas a successful removal lists every
            // period.
            break;
          }
      }
    }
  }
}

// The lines of an event removed from the contract, one per period in which
// the origin had it.
void TnMoxDPDuplicarContrFunc::LinhasEventoSubstituido(int evento) {
  // The header is requested inside the loop, after a match, so an event without rows here adds
  // nothing to the tree. The dataset holds events of the class types in FUNCAULA; an event outside
  // those gives no line.
  auto& ce = *FCurCalculoEvento;
  for (ce.First(); !ce.Eof(); ce.Next()) {
    if (ce.FieldByName("CODIGOEMPRESA")->AsInteger() != FFunc.CodigoEmpresa ||
        ce.FieldByName("CODIGOFUNCCONTR")->AsInteger() != FFunc.CodigoFuncContr ||
        ce.FieldByName("CODIGOEVENTO")->AsInteger() != evento)
      continue;
    const pl::TnNoMsg pai = CabecalhoAtual(FNos.EmpresaRemoverEventoCalculoEvento, pl::ntMsgConfirmacao,
                                           "Eventos que foram substituídos após a conversão");
    MsgTree(pl::ntMsgConfirmacao,
            LinhaEmpregado(FFunc.CodigoFuncContr, ce.FieldByName("NOMEFUNC")->AsString()) + "Evento: " +
                std::to_string(evento) + " " + ce.FieldByName("DESCREVENTO")->AsString() + " - " +
                "Período de Cálculo: " + ce.FieldByName("CODIGOPERCALCULO")->AsString() + " " + "Competência: " +
                pl::FormatDateTime("mm/yyyy", ce.FieldByName("COMPET")->AsDateTime()),
            pai);
  }
}

// The contract's class types with their weekly hours: those of the latest
// competence's monthly period, with the hours of the latest timetable of
// each class type's event.
void TnMoxDPDuplicarContrFunc::GravarContratoProfessor() {
  // Reads the CALCULOPROF rows of the destination diurnal event, so ConverterEventosTipoAula must
  // have run. By then the origin parameter and the destination parameter carry the same contract.
  Passo("Gravando dados no novo contrato do professor");
  pl::TParams p;
  p.Add("pCodigoFuncContrDestino", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrDest, 0));
  p.Add("pCodigoEmpresa", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoEmpresaOrig, 0));
  p.Add("pCodigoFuncContrOrigem", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoFuncContrOrig, 0));
  p.Add("pCodigoEventoDiurno", pl::ftInteger).SetValue(pl::StrToIntDef(FCodigoEventoDestDiurno, 0));
  // Timetable rows of 2, 2 and 4 hours on the latest date, met by one calculation row, give 8
  // diurnal hours; nocturnal hours start at 0. The competence is the latest of the company, not of
  // the contract. A class type without a result in it, or without timetable rows, gets no record
  // because the joins are inner ones. The start date is the admission.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, DATAFINAL, "
      "QTDEHORADIURNA, QTDEHORANOTURNA, INDICESEMANAL, INDICEDSR, CODIGOMOTIVO, AFASTESCALA, STATUS) SELECT "
      "PC.CODIGOEMPRESA, CAST(:pCodigoFuncContrDestino AS INTEGER), CP.CODIGOPROFTIPOAULA, FC.DATAADM, CAST(NULL AS "
      "DATE), SUM(FH.NUMEROHORAS), 0, CAST(4.5 AS NUMERIC(10, 3)), CAST(0.75 AS NUMERIC(10, 3)), 1, '0', 1 FROM "
      "CALCULOPROF CP JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
      "CP.CODIGOPERCALCULO JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FPC.CODIGOFUNCCONTR = "
      "CP.CODIGOFUNCCONTR AND FPC.CODIGOPERCALCULO = CP.CODIGOPERCALCULO JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
      "CP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR JOIN TIPOAULA TA ON TA.CODIGOTIPOAULA = "
      "CP.CODIGOPROFTIPOAULA JOIN FUNCHORPROF FH ON FH.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FH.CODIGOFUNCCONTR = "
      "CP.CODIGOFUNCCONTR AND FH.CODIGOEVENTO = TA.CODIGOEVENTO AND FH.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM "
      "FUNCHORPROF X WHERE X.CODIGOEMPRESA = CP.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND "
      "X.CODIGOEVENTO = TA.CODIGOEVENTO) WHERE CP.CODIGOEMPRESA = :pCodigoEmpresa AND CP.CODIGOFUNCCONTR = "
      ":pCodigoFuncContrOrigem AND CP.CODIGOEVENTO = :pCodigoEventoDiurno AND PC.CODIGOTIPOCALC = 1 AND PC.COMPET = "
      "(SELECT MAX(P2.COMPET) FROM PERIODOCALCULO P2 WHERE P2.CODIGOEMPRESA = CP.CODIGOEMPRESA) GROUP BY "
      "PC.CODIGOEMPRESA, CP.CODIGOPROFTIPOAULA, FC.DATAADM, FH.DATAINICIAL, PC.COMPET",
      p);
}

// Every other event of each period spread over the period's class types in
// proportion to their diurnal hours.
void TnMoxDPDuplicarContrFunc::GravarEventosNaoTipoAula() {
  Passo("Gravando dados referente aos eventos que não são Tipo Aula");
  // The target is the contract receiving the rows, where ConverterEventosTipoAula has just stored
  // the diurnal results read next.
  const std::string emp = Lit(FCodigoEmpresaOrig), alvo = Lit(FCodigoFuncContr);
  // Class-type results of the target's diurnal event, per period in order
  // of class type.
  struct TResultado {
    int TipoAula;
    double Refer;
  };
  std::map<int, std::vector<TResultado>> porPeriodo;
  {
    // The ordering by class type matters: the last entry of each period's list is the one that
    // absorbs the rounding difference.
    auto ds = pl::ExecutarSQL(
        "select CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoPerCalculo, CP.CodigoProfTipoAula, CP.ReferEvento "
        "from CalculoProf CP where CP.CODIGOEMPRESA = " + emp + " AND CP.CODIGOFUNCCONTR = " + alvo +
        " AND CP.CODIGOEVENTO = " + Lit(FCodigoEventoDestDiurno) +
        " order by CP.CodigoEmpresa, CP.CodigoFuncContr, CP.CodigoPerCalculo, CP.CodigoProfTipoAula");
    for (ds->First(); !ds->Eof(); ds->Next())
      porPeriodo[ds->FieldByName("CODIGOPERCALCULO")->AsInteger()].push_back(
          {ds->FieldByName("CODIGOPROFTIPOAULA")->AsInteger(), ds->FieldByName("REFEREVENTO")->AsFloat()});
  }
  // The old class-type events the target has in each period.
  std::set<std::pair<int, int>> eventosAula;
  {
    // Needs the old events to be present still, which is one reason RemoverEventosAntigos runs
    // after this method.
    auto ds = pl::ExecutarSQL(
        "select CE.CodigoEmpresa, CE.CodigoFuncContr, CE.CodigoPerCalculo, TA.CodigoTipoAula from CalculoEvento CE "
        "join TipoAula TA on TA.CodigoEvento = CE.CodigoEvento Where CE.CODIGOEMPRESA = " + emp +
        " AND CE.CODIGOFUNCCONTR = " + alvo +
        " order by CE.CodigoEmpresa, CE.CodigoFuncContr, CE.CodigoPerCalculo, TA.CodigoTipoAula");
    for (ds->First(); !ds->Eof(); ds->Next())
      eventosAula.insert({ds->FieldByName("CODIGOPERCALCULO")->AsInteger(), ds->FieldByName("CODIGOTIPOAULA")->AsInteger()});
  }

  auto& outros = *FCurCalculoEventoOutros;
  for (outros.First(); !outros.Eof(); outros.Next()) {
    // The dataset carries the selected contract's code, while the results above were read under
    // the target's. The period code links the two.
    if (outros.FieldByName("CODIGOEMPRESA")->AsInteger() != FFunc.CodigoEmpresa ||
        outros.FieldByName("CODIGOFUNCCONTR")->AsInteger() != FFunc.CodigoFuncContr)
      continue;
    const int periodo = outros.FieldByName("CODIGOPERCALCULO")->AsInteger();
    const auto it = porPeriodo.find(periodo);
    // Without diurnal results in the period there are no class types to share with, and the event
    // gets no CALCULOPROF row.
    if (it == porPeriodo.end()) continue;
    const std::vector<TResultado>& tipos = it->second;
    FTotalSomaHorarioTipoAula = 0;
    for (const TResultado& t : tipos) FTotalSomaHorarioTipoAula += t.Refer;
    // Without hours there is nothing to share by.
    if (FTotalSomaHorarioTipoAula <= 0) continue;
    // The total and the single references are both divided by 60, so the proportions stay the
    // same.
    FTotalSomaHorarioTipoAula = pl::Dividir(FTotalSomaHorarioTipoAula, 60);
    // Starts again for each event, otherwise the shares of the previous event would count towards
    // this one's 100 percent.
    FTotalPercentualHorarioTipoAula = 0;
    FCodigoProfTipoAulaUltimo = 0;
    for (size_t i = 0; i < tipos.size(); ++i) {
      // A class type whose old event the target does not have in this period receives no share.
      if (!eventosAula.count({periodo, tipos[i].TipoAula})) continue;
      const bool ultimo = i + 1 == tipos.size();
      // The share in percent, with the last class type taking what is missing to 100. Three types
      // of 1200 each make a total of 60; each share is 20 * 100 / 60 = 33.33, the running total
      // ends at 99.99, and the last type returns 33.33 - 99.99 + 100 = 33.34.
      auto percentual = [&]() {
        const double share =
            pl::RoundValor(pl::Dividir(pl::Dividir(tipos[i].Refer, 60) * 100, FTotalSomaHorarioTipoAula), 2);
        // The lambda is called up to three times per class type, for base, reference and value.
        // Remembering the type adds its share to the total once, so the repeated calls return the
        // same figure.
        if (tipos[i].TipoAula != FCodigoProfTipoAulaUltimo) {
          FCodigoProfTipoAulaUltimo = tipos[i].TipoAula;
          FTotalPercentualHorarioTipoAula += share;
        }
        // The total is rounded before the comparison because a sum of floating-point shares may
        // miss 100 by a tiny amount.
        if (ultimo && pl::RoundValor(FTotalPercentualHorarioTipoAula, 2) != 100)
          return share - FTotalPercentualHorarioTipoAula + 100;
        return share;
      };
      const double base = outros.FieldByName("BASEEVENTO")->AsFloat();
      const double refer = outros.FieldByName("REFEREVENTO")->AsFloat();
      const double valor = outros.FieldByName("VALOREVENTO")->AsFloat();
      const std::string estrut = pl::Trim(outros.FieldByName("CODIGOESTRUT")->AsString());
      // With the shares above, a base of 1000.00 splits into 333.30, 333.30 and 333.40. Amounts of
      // zero or below are stored as 0, and the share is not computed for them.
      const double b = base > 0 ? pl::RoundValor(pl::Dividir(base * percentual(), 100), 2) : 0;
      double r = 0;
      // Events of these three structures repeat their full reference on each class type. Others
      // are shared and rounded to whole units, so 220 becomes 73 for a share of 33.33.
      if (refer > 0)
        r = (estrut == "98.01.01" || estrut == "98.03.01" || estrut == "98.02.01")
                ? refer
                : pl::RoundValor(pl::Dividir(refer * percentual(), 100), 0);
      const double v = valor > 0 ? pl::RoundValor(pl::Dividir(valor * percentual(), 100), 2) : 0;
      pl::TParams p;
      p.Add("pCODIGOEMPRESA", pl::ftInteger).SetValue(FFunc.CodigoEmpresa);
      p.Add("pCODIGOFUNCCONTR", pl::ftInteger).SetValue(pl::StrToIntDef(pl::Trim(FCodigoFuncContr), 0));
      // Drawn one by one here, as these rows are inserted singly and not by a select as in
      // ConverterEventosTipoAula.
      p.Add("pSEQ", pl::ftLargeint).SetValue(pl::PegarProximaSequence("GEN_SEQCALCULOPROF"));
      p.Add("pCODIGOPERCALCULO", pl::ftInteger).SetValue(periodo);
      p.Add("pCODIGOEVENTO", pl::ftInteger).SetValue(outros.FieldByName("CODIGOEVENTO")->AsInteger());
      p.Add("pCODIGOPROFTIPOAULA", pl::ftInteger).SetValue(tipos[i].TipoAula);
      p.Add("pBASEEVENTO", pl::ftFloat).SetValue(b);
      p.Add("pREFEREVENTO", pl::ftFloat).SetValue(r);
      p.Add("pVALOREVENTO", pl::ftFloat).SetValue(v);
      // Passed on as a variant from the source row, not set to 2 as in the rows made by the
      // conversion's own sums.
      p.Add("pORIGEMDADO", pl::ftInteger).SetValue(outros.FieldByName("ORIGEMDADO")->AsVariant());
      pl::ExecutarSQLDireto(
          "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, DATAINICIAL, "
          "DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, "
          "VALOREVENTO, ORIGEMDADO) VALUES (:pCODIGOEMPRESA, :pCODIGOFUNCCONTR, :pSEQ, :pCODIGOPERCALCULO, NULL, "
          "NULL, NULL, NULL, :pCODIGOEVENTO, :pCODIGOPROFTIPOAULA, :pBASEEVENTO, :pREFEREVENTO, :pVALOREVENTO, "
          ":pORIGEMDADO)",
          p);
    }
  }
}

void TnMoxDPDuplicarContrFunc::AjustarSalario() {
  Passo("Ajustando o salário");
  // The order is fixed: the values per class type refer to the salary rows, by date and sequence,
  // that this call creates.
  GravarFuncSalario();
  GravarFuncSalarioProf();
}

// The competence of a period, or the admission when it comes later.
static const char* kDataSalario = "CASE WHEN FC.DATAADM > PC.COMPET THEN FC.DATAADM ELSE PC.COMPET END";

// A salary row (by class) at the first competence of each new diurnal base.
void TnMoxDPDuplicarContrFunc::GravarFuncSalario() {
  const std::string emp = Lit(FCodigoEmpresaOrig), alvo = Lit(FCodigoFuncContr), ev = Lit(FCodigoEventoDestDiurno);
  // Reads the destination diurnal event, whose base is the sum over the diurnal class types.
  // Periods come in order of their code, and the comparison below depends on that order.
  auto ds = pl::ExecutarSQL(
      "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO, FC.DATAADM, PC.COMPET, "
      "CE.BASEEVENTO FROM CALCULOEVENTO CE JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = " + emp + " AND CE.CODIGOFUNCCONTR = " +
      alvo + " AND CE.CODIGOEVENTO = " + ev +
      " AND CE.BASEEVENTO > 0 ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOPERCALCULO, CE.CODIGOEVENTO");
  double baseLembrada = 0;
  pl::TDateTime competLembrada = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const double base = ds->FieldByName("BASEEVENTO")->AsFloat();
    const pl::TDateTime compet = ds->FieldByName("COMPET")->AsDateTime();
    // A row is written when the base differs from the last one written and the competence is a new
    // one. Bases of 20, 20, 22, 22 in four successive competences produce rows for the first and
    // the third. Only the last base is remembered, so 20, 22, 20 produces three.
    if (base <= 0 || base == baseLembrada || compet == competLembrada) continue;
    baseLembrada = base;
    competLembrada = compet;
    // The salary amounts are stored as 0; the money per class goes to FUNCSALARIOPROF. An existing
    // row at the same date is kept. That also covers several competences before the admission,
    // which all fall on the admission date: the first creates the row and the others find it
    // there.
    pl::ExecutarSQLDireto(
        std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOMOTIVO, "
                    "TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, SALCARNE) SELECT CE.CODIGOEMPRESA, "
                    "CE.CODIGOFUNCCONTR, ") + kDataSalario +
        ", 1, 1, 3, 0, 0, 0, 0, 0 FROM CALCULOEVENTO CE JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA "
        "AND FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
        "PC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO WHERE CE.CODIGOEMPRESA = " + emp + " AND CE.CODIGOFUNCCONTR = " +
        alvo + " AND CE.CODIGOPERCALCULO = " + pl::InteiroParaSQL(ds->FieldByName("CODIGOPERCALCULO")->AsInteger()) +
        " AND CE.CODIGOEVENTO = " + ev +
        " AND NOT EXISTS (SELECT 1 FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
        "FS.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND FS.DATAINICIAL = " + kDataSalario + ")");
  }
}

// The value per class of each class type of the contract, at the dates of
// its salary rows.
void TnMoxDPDuplicarContrFunc::GravarFuncSalarioProf() {
  const std::string emp = Lit(FCodigoEmpresaOrig), orig = Lit(FCodigoFuncContrOrig), alvo = Lit(FCodigoFuncContr),
                    ev = Lit(FCodigoEventoDestDiurno);
  // Class types gathered from FUNCAULA, from the timetable and from the base events of the
  // contract's weekly-rest events. UNION makes each type appear once, so the loop below handles it
  // a single time.
  auto tipos = pl::ExecutarSQL(
      "SELECT FA.CODIGOTIPOAULA FROM FUNCAULA FA WHERE FA.CODIGOEMPRESA = " + emp + " AND FA.CODIGOFUNCCONTR = " +
      orig + " UNION SELECT TA.CODIGOTIPOAULA FROM FUNCHORPROF FH JOIN TIPOAULA TA ON TA.CODIGOEVENTO = "
      "FH.CODIGOEVENTO WHERE FH.CODIGOEMPRESA = " + emp + " AND FH.CODIGOFUNCCONTR = " + orig +
      " UNION SELECT TA.CODIGOTIPOAULA FROM CALCULOEVENTO CE JOIN EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO "
      "JOIN EVENTOBASE EB ON EB.CODIGOEVENTO = CE.CODIGOEVENTO JOIN TIPOAULA TA ON TA.CODIGOEVENTO = "
      "EB.CODIGOEVENTOBASE WHERE CE.CODIGOEMPRESA = " + emp + " AND CE.CODIGOFUNCCONTR = " + orig +
      " AND EV.CODIGOESTRUT = " + kEstruturaDsr);
  const std::string dataFS = std::string("FS.DATAINICIAL = ") + kDataSalario;
  // Limited to results whose date has a salary row. A period in which the base did not change
  // normally has none, and so no value per class is written for it.
  auto resultados = pl::ExecutarSQL(
      "SELECT CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, FC.DATAADM, CP.CODIGOPERCALCULO, PC.COMPET, "
      "CP.CODIGOPROFTIPOAULA, CP.CODIGOEVENTO, CP.BASEEVENTO FROM CALCULOPROF CP JOIN FUNCCONTRATO FC ON "
      "FC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR JOIN PERIODOCALCULO PC ON "
      "PC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CP.CODIGOPERCALCULO WHERE CP.CODIGOEMPRESA = " +
      emp + " AND CP.CODIGOFUNCCONTR = " + alvo + " AND CP.CODIGOEVENTO = " + ev +
      " AND CP.BASEEVENTO > 0 AND EXISTS (SELECT 1 FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = CP.CODIGOEMPRESA AND "
      "FS.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND " + dataFS +
      ") ORDER BY CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, CP.CODIGOPROFTIPOAULA, CP.CODIGOPERCALCULO, CP.CODIGOEVENTO");
  for (tipos->First(); !tipos->Eof(); tipos->Next()) {
    const int tipo = tipos->Fields(0)->AsInteger();
    // The results are run through again from the start for each class type and filtered in memory.
    for (resultados->First(); !resultados->Eof(); resultados->Next()) {
      if (resultados->FieldByName("CODIGOPROFTIPOAULA")->AsInteger() != tipo ||
          resultados->FieldByName("BASEEVENTO")->AsFloat() <= 0)
        continue;
      const std::string periodo = pl::InteiroParaSQL(resultados->FieldByName("CODIGOPERCALCULO")->AsInteger());
      // The base of the diurnal result becomes the value per class, tied to the highest salary
      // sequence of that date. When several periods fall on one date, the first in period order is
      // stored and the rest are stopped by the NOT EXISTS.
      pl::ExecutarSQLDireto(
          std::string("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
                      "CODIGOPROFTIPOAULA, VALORAULA) SELECT CP.CODIGOEMPRESA, CP.CODIGOFUNCCONTR, ") +
          kDataSalario +
          ", (SELECT MAX(FS.SEQ) FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR "
          "= CP.CODIGOFUNCCONTR AND " + dataFS + "), CP.CODIGOPROFTIPOAULA, CP.BASEEVENTO FROM CALCULOPROF CP JOIN "
          "FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR JOIN "
          "PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = CP.CODIGOPERCALCULO "
          "WHERE CP.CODIGOEMPRESA = " + emp + " AND CP.CODIGOFUNCCONTR = " + alvo + " AND CP.CODIGOPERCALCULO = " +
          periodo + " AND CP.CODIGOEVENTO = " + ev + " AND CP.CODIGOPROFTIPOAULA = " + pl::InteiroParaSQL(tipo) +
          " AND NOT EXISTS (SELECT 1 FROM FUNCSALARIOPROF FSP WHERE FSP.CODIGOEMPRESA = CP.CODIGOEMPRESA AND "
          "FSP.CODIGOFUNCCONTR = CP.CODIGOFUNCCONTR AND FSP.CODIGOPROFTIPOAULA = CP.CODIGOPROFTIPOAULA AND "
          "FSP.DATAINICIAL = " + kDataSalario + ")");
    }
  }
}

// The aliases are the keys used by Param, Item and the form handlers, so renaming one means
// changing both sides. The origin is declared as text because it can hold a multiple selection.
// The numbers after the equals signs in the combo are the conversion types the code branches on.
// The destination contract is not marked as required, since type 3 alone needs it and ValidarDado
// asks for it then.
const pl::ParamItemDef TnMoxDPDuplicarContrFunc::Form[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Hint = "Código da Empresa",
     .Requerid = true},
    {.Alias = "CodigoFuncContrOrigem", .Caption = "Contrato do Empregado Origem", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Hint = "Contrato do Empregado Origem", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoConversao", .Caption = "Tipo de Conversão", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Novo contrato levando todo histórico do contrato atual=1;Novo contrato sem o histórico=2;"
                       "Levar eventos de professores para um outro contrato=3;"
                       "Converter o contrato atual de professor para o novo contrato=4;",
     .Hint = "Infome o tipo de conversão que deseja fazer para o contrato selecinado.", .Requerid = true},
    {.Alias = "CodigoFuncContrDestino", .Caption = "Contrato do Empregado Destino", .Dicionario = "CODIGOFUNCCONTR",
     .Hint = "Contrato do Empregado Destino"},
    {.Alias = "CodigoEventoDestinoDiurno", .Caption = "Evento de Destino Diurno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de Horas Diurnas de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDestinoNoturno", .Caption = "Evento de Destino Noturno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de Horas Noturnas de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDsrDestinoDiurno", .Caption = "Evento de Dsr Destino Diurno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de DSR Diurno de Destino", .Requerid = true},
    {.Alias = "CodigoEventoDsrDestinoNoturno", .Caption = "Evento de Dsr Destino Noturno (Hora Aula)",
     .Dicionario = "CODIGOEVENTO", .Hint = "Evento de DSR Noturno de Destino", .Requerid = true},
};
std::span<const pl::ParamItemDef> TnMoxDPDuplicarContrFunc::FormParams() const { return Form; }

}  // namespace staffdesk

// Stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarContrFunc);
