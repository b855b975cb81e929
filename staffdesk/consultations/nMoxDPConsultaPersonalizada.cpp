/*
 * Runs a custom consultation and keeps its rows in memory for the grid and the saved outputs. The
 * base class has the builder turn the definition into SQL, runs it, lets the hooks set up the
 * parser and the column texts, then copies row by row, adding the formula values. The payroll
 * class supplies its own builder, the month and company its functions need, and the text of event
 * reference columns. A definition is either handed in or loaded from the saved tables, which
 * happens when the screen is configured. The registration at the end turns each named saved
 * consultation into an action whose name leads back to its definition.
 */
#include "staffdesk/consultations/nMoxDPConsultaPersonalizada.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/core/TiposAcao.h"
#include "platform/data/FieldType.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/consultations/nMoxConsultaPersonalizadaFuncoes.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/shared-rules/nMoxConstrutorConsultaPersonalizada.h"

namespace staffdesk {

// --- base of the runner -------------------------------------------------------

TnDPConsultaPersonalizada::TnDPConsultaPersonalizada() {
  FCdsFormulas.AddField("Caption", pl::ftString, 100);
  FCdsFormulas.AddField("Nome", pl::ftString, 100);
  FCdsFormulas.CreateDataSet();
}

TnDPConsultaPersonalizada::~TnDPConsultaPersonalizada() = default;

void TnDPConsultaPersonalizada::CreateContructor() {
  FConstrutor = pl::TnConstrutorConsultaPersonalizada::Criar<pl::TnConstrutorConsultaPersonalizada>(FConsulta,
                                                                                                     npqDovodOroza);
}

// The key is the address of a field of the query's data set, which lives only as long as one run.
// Executar therefore clears the map before it offers the new fields.
void TnDPConsultaPersonalizada::SetTextoCampo(pl::TField& campo, std::function<std::string()> texto) {
  FTextos[&campo] = std::move(texto);
}

// An existing builder makes this a no-op, so the screen setup and the run can both call it and the
// parameters are created once. The definition must be in FConsulta before the first call.
void TnDPConsultaPersonalizada::Preparar() {
  if (FConstrutor) return;
  CreateContructor();
  FConstrutor->CriarParametros();
}

void TnDPConsultaPersonalizada::Executar() {
  pl::TnDMDovodOroza::Executar();
  Preparar();
  std::unique_ptr<pl::TnClientDataSet> ds = pl::ExecutarSQL(FConstrutor->GerarSQL());
  pl::TnMathParser parser;
  // The catalogue outlives the run while the parser does not, so it is emptied before the hook
  // fills it again; otherwise a second run would list its entries twice.
  FCdsFormulas.EmptyDataSet();
  OnConfigurarFormulas(FCdsFormulas, parser);
  // The parser is given the query's own fields, so formulas work on the raw values of the current
  // row, not on display texts. Formula columns are not registered here.
  for (int i = 0; i < ds->FieldCount(); ++i) parser.RegisterField(ds->Fields(i)->FieldName(), ds->Fields(i));
  FTextos.clear();
  for (int i = 0; i < ds->FieldCount(); ++i) OnFormatCampoConsulta(*ds->Fields(i));
  // The result: the query's columns (as their display text where one is
  // given), then the formula columns.
  FResultado = std::make_unique<pl::TnClientDataSet>("Resultado");
  // Columns are created in the query's order because the copy below pairs source and result by
  // index. A column with a display text becomes a string of 100, whatever its type was.
  for (int i = 0; i < ds->FieldCount(); ++i) {
    const pl::TField* f = ds->Fields(i);
    if (FTextos.count(f))
      FResultado->AddField(f->FieldName(), pl::ftString, 100);
    else
      FResultado->AddField(f->FieldName(), f->DataType(), f->Size());
  }
  for (const auto& [nome, formula] : FFormulas) FResultado->AddField(nome, pl::ftFloat);
  FResultado->CreateDataSet();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FResultado->Append();
    for (int i = 0; i < ds->FieldCount(); ++i) {
      pl::TField* f = ds->Fields(i);
      // The text function takes no argument: it reads its field at the row the query stands on, so
      // it has to be called inside this loop.
      auto t = FTextos.find(f);
      if (t != FTextos.end())
        FResultado->Fields(i)->SetAsString(t->second());
      else
        FResultado->Fields(i)->SetValue(f->Value());
    }
    // Formula columns follow the query's: with 5 query columns and 2 formulas, they are fields 5
    // and 6.
    for (std::size_t k = 0; k < FFormulas.size(); ++k)
      FResultado->Fields(ds->FieldCount() + static_cast<int>(k))->SetAsFloat(parser.Execute(FFormulas[k].second));
    FResultado->Post();
  }
  FResultado->First();
  nDatasource = FResultado.get();
  MsgTree(pl::ntMsgInformacao, "Consulta" + (Action ? " " + Action->Name : std::string()) + ": " +
                                   std::to_string(FResultado->RecordCount()) + " linha(s).");
}

// Executar points nDatasource at the result, so after a run it is the presence of a grid that
// decides: without one, the result is written here, named by class and action.
std::vector<std::string> TnDPConsultaPersonalizada::GravarSaidas() {
  std::vector<std::string> r = pl::TnDMDovodOroza::GravarSaidas();
  if (FResultado && !(nDatasource && TemGrade()))
    r.push_back(pl::GravarDataSet(*FResultado, ClassName() + (Action ? "_" + Action->Name : std::string())));
  return r;
}

// Everything is read into locals and moved into the members only at the end, so an exception or a
// false return leaves the previous definition as it was.
bool TnDPConsultaPersonalizada::CarregarConsultaSalva(const std::string& nome, int tipoAcao) {
  auto c = pl::ExecutarSQL("SELECT CODIGOCONSULTA FROM CONSULTAPERSONALIZADA WHERE NOME = :NOME AND TIPOACAO = :TIPO",
                           pl::VarArrayOf({pl::Variant(nome), pl::Variant(tipoAcao)}));
  if (c->IsEmpty()) return false;
  const int codigo = c->Fields(0)->AsInteger();
  const std::string erro = "Consulta \"" + nome + "\": ";
  pl::TnConsultaPersonalizada consulta;
  auto t = pl::ExecutarSQL(
      "SELECT CLASSE, ALIAS, TIPO, TABELA, CAMPOS, CAMPOSSELECIONADOS FROM CONSULTAPERSONALIZADATABELA WHERE "
      "CODIGOCONSULTA = :CODIGO ORDER BY ORDEM",
      pl::Variant(codigo));
  if (t->IsEmpty()) throw pl::Exception(erro + "nenhuma tabela gravada.");
  // Splits a stored list, dropping blanks: "nome; cpf;;" gives NOME and CPF. The upper case
  // matters because shown fields are later matched to the table's fields by exact comparison.
  auto lista = [](const std::string& texto) {
    std::vector<std::string> r;
    for (const std::string& c : pl::StrToStrArray(texto, ";"))
      if (!pl::Trim(c).empty()) r.push_back(pl::UpperCase(pl::Trim(c)));
    return r;
  };
  for (t->First(); !t->Eof(); t->Next()) {
    const std::string classe = pl::Trim(t->FieldByName("CLASSE")->AsString());
    const std::string alias = pl::Trim(t->FieldByName("ALIAS")->AsString());
    const std::string tipo = pl::Trim(t->FieldByName("TIPO")->AsString());
    const std::string tabela = pl::UpperCase(pl::Trim(t->FieldByName("TABELA")->AsString()));
    const std::vector<std::string> campos = lista(t->FieldByName("CAMPOS")->AsString());
    const std::vector<std::string> mostrados = lista(t->FieldByName("CAMPOSSELECIONADOS")->AsString());
    try {
      // Names the stored text gives must be names, and the table and its
      // fields the database's own: nothing else reaches the SQL.
      for (const std::string* id : {&classe, &alias, &tabela}) pl::ValidarIdentificadorSQL(*id);
      // An empty list is refused first, as it would leave the column check nothing to look for.
      if (campos.empty()) throw pl::Exception("a tabela " + tabela + " sem campos.");
      if (!pl::TabelaTemColunas(tabela, campos))
        throw pl::Exception("a tabela " + tabela + " não existe ou não tem todos os campos gravados (" +
                            t->FieldByName("CAMPOS")->AsString() + ").");
      // Shown fields need no database check of their own: being among the table's fields, they
      // have already passed it.
      for (const std::string& m : mostrados)
        if (std::find(campos.begin(), campos.end(), m) == campos.end())
          throw pl::Exception("o campo " + m + " mostrado não é um dos campos da tabela " + tabela + ".");
    } catch (const std::exception& e) {
      // Puts the consultation's name in front, so the message tells which saved definition is at
      // fault.
      throw pl::Exception(erro + e.what());
    }
    consulta.AddDM(classe, alias, tipo.empty() ? std::string(pl::kTipoDMCadastro) : tipo, tabela, campos, mostrados);
  }
  std::vector<std::pair<std::string, std::string>> formulas;
  auto f = pl::ExecutarSQL(
      "SELECT NOME, FORMULA FROM CONSULTAPERSONALIZADAFORMULA WHERE CODIGOCONSULTA = :CODIGO ORDER BY ORDEM",
      pl::Variant(codigo));
  for (f->First(); !f->Eof(); f->Next()) {
    // The name becomes a column of the result. The formula text is kept as stored and goes to the
    // parser.
    const std::string n = pl::UpperCase(pl::Trim(f->FieldByName("NOME")->AsString()));
    try {
      pl::ValidarIdentificadorSQL(n);
    } catch (const std::exception&) {
      throw pl::Exception(erro + "a coluna de fórmula \"" + n + "\" não é um nome válido.");
    }
    formulas.emplace_back(n, f->FieldByName("FORMULA")->AsString());
  }
  FConsulta = std::move(consulta);
  FFormulas = std::move(formulas);
  return true;
}

// --- the payroll's runner ---------------------------------------------------------

TnMoxDPConsultaPersonalizada::TnMoxDPConsultaPersonalizada() : FMascEvento(std::make_unique<TmoxOMascEvento>()) {}

TnMoxDPConsultaPersonalizada::~TnMoxDPConsultaPersonalizada() = default;

// Executar and ReferEventoGetText use FMascEvento without a null test, so no run may follow this
// call.
void TnMoxDPConsultaPersonalizada::DataModuleDestroy() {
  TnDPConsultaPersonalizada::DataModuleDestroy();
  FMascEvento.reset();
}

// A definition handed in beforehand wins, since only an empty one is loaded. Preparar follows at
// once so that the consultation's parameters are on the panel before the user runs it.
void TnMoxDPConsultaPersonalizada::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnDPConsultaPersonalizada::DepoisConfigurar(form);
  // Run through a saved consultation's action (named as the consultation).
  if (Action && FConsulta.Count() == 0 && pl::nDMConexao() &&
      CarregarConsultaSalva(Action->Name, kTipoAcaoConsultaPersonalizada)) {
    if (!Action->Caption.empty()) form.Caption = Action->Caption;
    Preparar();
  }
}

// The builder made by the base is replaced immediately. Preparar creates the parameters only after
// this returns, so they come from the payroll's builder alone.
void TnMoxDPConsultaPersonalizada::CreateContructor() {
  TnDPConsultaPersonalizada::CreateContructor();
  FConstrutor = pl::TnConstrutorConsultaPersonalizada::Criar<TnMoxConstrutorConsultaPersonalizada>(FConsulta,
                                                                                                    npqDovodOroza);
}

void TnMoxDPConsultaPersonalizada::Executar() {
  // The month the payroll functions compare against: the emission date's,
  // else the current one.
  pl::TDateTime data = pl::DateOf(pl::Now());
  if (const pl::TnpqParamItem* item = npqDovodOroza->ParamUnCheck("pDataEmissao")) {
    pl::TDateTime d = 0;
    // A blank or unreadable date leaves today's date in place.
    if (pl::TryStrToDateTime(pl::Trim(item->GetText()), d)) data = d;
  }
  // These point into the previous run's data set, which is gone by now; OnFormatCampoConsulta sets
  // them again if the new query has such columns.
  FCODIGOFUNCCONTR = nullptr;
  FCODIGOEVENTO = nullptr;
  // Month and company must be set before the base runs, because formulas and texts are evaluated
  // inside that call. A company code that is not a number counts as 0.
  InstanciaConsultaPersonalizadaFuncoes().SetCompetencia(data);
  FMascEvento->SetCodigoEmpresa(pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0));
  TnDPConsultaPersonalizada::Executar();
}

void TnMoxDPConsultaPersonalizada::OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas, pl::TnMathParser& parser) {
  TnDPConsultaPersonalizada::OnConfigurarFormulas(cdsFormulas, parser);
  InstanciaConsultaPersonalizadaFuncoes().OnConfigurarFormulas(cdsFormulas, parser);
}

void TnMoxDPConsultaPersonalizada::OnFormatCampoConsulta(pl::TField& campo) {
  TnDPConsultaPersonalizada::OnFormatCampoConsulta(campo);
  // Names are matched by content, so a prefixed column such as X_CODIGOEVENTO is found too. If
  // several match, the last one is kept.
  const std::string nome = pl::UpperCase(campo.FieldName());
  if (nome.find("CODIGOFUNCCONTR") != std::string::npos) FCODIGOFUNCCONTR = &campo;
  if (nome.find("CODIGOEVENTO") != std::string::npos) FCODIGOEVENTO = &campo;
  if (nome.find("REFEREVENTO") != std::string::npos)
    SetTextoCampo(campo, [this, &campo] { return ReferEventoGetText(campo); });
}

// Called from the base's row loop, so the values are those of the row being copied. Without an
// event column the text is empty; without a contract column the contract is passed as -1.
std::string TnMoxDPConsultaPersonalizada::ReferEventoGetText(const pl::TField& campo) const {
  // Only the contract and event columns offered before this one count.
  if (!FCODIGOEVENTO) return {};
  const int contrato = FCODIGOFUNCCONTR ? FCODIGOFUNCCONTR->AsInteger() : -1;
  return FMascEvento->GetReferEventEx(contrato, FCODIGOEVENTO->AsInteger(), campo.AsFloat(), true);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaPersonalizada);

namespace {

// One action per saved consultation of the runner's kind, named as the
// consultation; nothing without a database or before the table exists.
int AcoesConsultasSalvas(pl::TnActionList& lista, const pl::TnNotifyEvent& onExecute) {
  // The tests run in this order so that the table is queried only once a class is registered, a
  // connection exists and the columns are there. Returns the number of actions added.
  const std::string classe = pl::ClasseDoTipoAcao(staffdesk::kTipoAcaoConsultaPersonalizada);
  if (classe.empty() || !pl::nDMConexao()) return 0;
  // Asked at every screen's start: the one table's catalogue rows only.
  if (!pl::TabelaTemColunas("CONSULTAPERSONALIZADA", {"CODIGOCONSULTA", "NOME", "TIPOACAO", "CATEGORIA"})) return 0;
  auto ds = pl::ExecutarSQL(
      "SELECT NOME, CAPTION, CATEGORIA FROM CONSULTAPERSONALIZADA WHERE TIPOACAO = :TIPO ORDER BY CODIGOCONSULTA",
      pl::Variant(staffdesk::kTipoAcaoConsultaPersonalizada));
  int n = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string nome = pl::Trim(ds->FieldByName("NOME")->AsString());
    if (nome.empty()) continue;
    pl::TnAction& a = lista.Add();
    // DepoisConfigurar looks the consultation up by this name, so it must stay the stored one; the
    // caption is free to differ.
    a.Name = nome;
    a.NomeClasse = classe;
    a.OnExecute = onExecute;
    const std::string caption = pl::Trim(ds->FieldByName("CAPTION")->AsString());
    a.SetCaption(caption.empty() ? nome : caption);
    const std::string categoria = pl::Trim(ds->FieldByName("CATEGORIA")->AsString());
    a.Category = categoria.empty() ? "Consultas\\002 Consultas Salvas" : categoria;
    ++n;
  }
  return n;
}

// The runner is the data-module class of its action kind, whose saved
// consultations it runs as actions of their own.
struct TnRegistroTipoAcao {
  // The handle of the registered source, needed to remove it again.
  std::uint64_t fonte;
  TnRegistroTipoAcao() {
    // The class goes first because the action source asks for it and adds nothing while it is
    // unknown. The destructor undoes both in reverse order.
    pl::RegistrarClasseTipoAcao(staffdesk::kTipoAcaoConsultaPersonalizada, "TnMoxDPConsultaPersonalizada");
    fonte = pl::RegistrarFonteAcoes(&AcoesConsultasSalvas);
  }
  ~TnRegistroTipoAcao() {
    pl::RemoverFonteAcoes(fonte);
    pl::RemoverClasseTipoAcao(staffdesk::kTipoAcaoConsultaPersonalizada);
  }
};
const TnRegistroTipoAcao kRegistroTipoAcao;

}  // namespace
