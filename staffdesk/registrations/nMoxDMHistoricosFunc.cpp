/*
 * Checks the rows of four history imports before they are stored and describes the columns and
 * keys of their files. The base ValidarLinha tests the contract first and then each registration
 * that the module names in Referencias, raising an exception at the first failure. Both tests go
 * through Existe, which sends one query per check or, while a TnConferenciaCadastroEmLote is open
 * on the thread, answers from key sets read once. The modules differ in their columns, key and
 * references, and the leaves module also fills in a default sequence before the base checks.
 */
#include "staffdesk/registrations/nMoxDMHistoricosFunc.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/registrations/nMoxConferenciaCadastro.h"

namespace staffdesk {

namespace {

using T = pl::TnTipoCampoFixo;

// Compares column names without regard to case and returns a pointer into the caller's row, so
// writing through it changes the row that will be stored. A column that the row lacks gives
// nullptr, which callers must test before the null test.
pl::Variant* Valor(pl::TnValoresLinha& valores, std::string_view coluna) {
  auto it = std::find_if(valores.begin(), valores.end(), [&](const auto& v) { return pl::SameText(v.first, coluna); });
  return it == valores.end() ? nullptr : &it->second;
}

std::string Texto(const pl::Variant* v) { return v && !v->IsNull() ? pl::VarToStr(*v) : std::string(); }

// The keys read while a TnConferenciaCadastroEmLote scope is open: by the
// query that lists them (a table, or a company's rows of it).
struct TnChavesLidas {
  // Number of scopes open at the moment; at 0 every check goes to the database.
  int escopos = 0;
  // Indexed by the listing statement, with "|" and the company added when the list belongs to one
  // company.
  std::map<std::string, std::set<std::int64_t>> porConsulta;
};
TnChavesLidas& ChavesLidas() {
  // Each thread has its own count and keys, so a scope opened on one thread has no effect on
  // checks made on another.
  thread_local TnChavesLidas c;
  return c;
}

// Only whole-number variants can be looked up in the key sets. A key held as text, such as "12",
// goes to the query instead, where the database compares it.
bool Inteira(const pl::Variant& v) { return v.Type() == pl::VarType::Integer || v.Type() == pl::VarType::Int64; }

// Whether the row exists: inside a scope, for a whole-number key, by the
// keys `listar` gives (read once); otherwise by `consultar`.
bool Existe(const std::string& consultar, const pl::Variant& valores, const std::string& listar,
            const std::optional<pl::Variant>& empresa, const pl::Variant& chave) {
  TnChavesLidas& c = ChavesLidas();
  if (c.escopos <= 0 || !Inteira(chave) || (empresa && !Inteira(*empresa)))
    return !pl::ExecutarSQL(consultar, valores)->IsEmpty();
  // The statement holds only the marker :E, so the company must be part of the name: without it
  // the contracts of company 1 would answer for company 2. For company 2 the name ends in
  // "CODIGOEMPRESA = :E|2".
  const std::string qual = empresa ? listar + "|" + std::to_string(empresa->AsInt64()) : listar;
  auto it = c.porConsulta.find(qual);
  // Read at the first check that needs it. From then until the scope closes the set is not
  // refreshed, so a registration created meanwhile is reported as not existing and a removed one
  // still passes.
  if (it == c.porConsulta.end()) {
    std::set<std::int64_t> chaves;
    auto ds = empresa ? pl::ExecutarSQL(listar, *empresa) : pl::ExecutarSQL(listar);
    for (; !ds->Eof(); ds->Next())
      if (!ds->Fields(0)->IsNull()) chaves.insert(ds->Fields(0)->AsLargeInt());
    // Stored only after the whole read, so a query that fails leaves no partial set behind. An
    // empty result is stored too, and is not read again.
    it = c.porConsulta.emplace(qual, std::move(chaves)).first;
  }
  return it->second.count(chave.AsInt64()) > 0;
}

}  // namespace

TnConferenciaCadastroEmLote::TnConferenciaCadastroEmLote() { ++ChavesLidas().escopos; }

TnConferenciaCadastroEmLote::~TnConferenciaCadastroEmLote() {
  TnChavesLidas& c = ChavesLidas();
  // Closing an inner scope only lowers the count; the keys stay for the scope around it.
  if (--c.escopos <= 0) {
    c.escopos = 0;
    c.porConsulta.clear();
  }
}

// Company and contract are needed first because the later queries bind them. The row is left
// unchanged here; overrides that fill in defaults must do so before calling this.
void TnMoxDMHistoricoFuncBase::ValidarLinha(pl::TnValoresLinha& valores) {
  const pl::Variant* emp = Valor(valores, "CODIGOEMPRESA");
  const pl::Variant* contr = Valor(valores, "CODIGOFUNCCONTR");
  if (!emp || !contr || emp->IsNull() || contr->IsNull()) throw pl::Exception("Empresa e funcionário são obrigatórios.");
  // The values are bound in the order of the markers, company and then contract. The second
  // statement lists all contracts of the company, for use inside a scope.
  if (!Existe("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F", pl::Variant({*emp, *contr}),
              "SELECT CODIGOFUNCCONTR FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E", *emp, *contr))
    throw pl::Exception("Funcionário não cadastrado - Empresa: " + Texto(emp) + " - Funcionário: " + Texto(contr));
  for (const TnReferencia& r : Referencias()) {
    const pl::Variant* v = Valor(valores, r.Coluna);
    // A referenced column is mandatory: absent from the row and null are refused alike.
    if (!v || v->IsNull()) throw pl::Exception(std::string(r.Nome) + " não informado(a).");
    // Table and key names are joined into the text from the literals in Referencias; only values
    // are bound. For FUNCLOCAL this gives "SELECT 1 FROM ESTAB WHERE CODIGOESTAB = :C AND
    // CODIGOEMPRESA = :E".
    const std::string sql = std::string("SELECT 1 FROM ") + r.Tabela + " WHERE " + r.Chave + " = :C" +
                            (r.PorEmpresa ? " AND CODIGOEMPRESA = :E" : "");
    const std::string listar = std::string("SELECT ") + r.Chave + " FROM " + r.Tabela +
                               (r.PorEmpresa ? " WHERE CODIGOEMPRESA = :E" : "");
    // Here the code comes before the company, matching :C and :E in the text above; swapping them
    // would look for the wrong row.
    if (!Existe(sql, r.PorEmpresa ? pl::Variant({*v, *emp}) : *v, listar,
                r.PorEmpresa ? std::optional<pl::Variant>(*emp) : std::nullopt, *v))
      throw pl::Exception(std::string(r.Nome) + " não cadastrado(a): " + Texto(v));
  }
}

std::vector<pl::TnCampoFixo> TnMoxDMAfastamento::CamposImportacao() const {
  // Name, width and type of each column. The hour columns are declared as whole numbers, not as
  // times.
  return {{"CODIGOEMPRESA", 5, T::Inteiro},  {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAAFAST", 10, T::Data},
          {"CODIGOSIT", 5, T::Inteiro},      {"QTDEHORAFALTA", 16, T::Inteiro},  {"DIASLICMEDICA", 4, T::Inteiro},
          {"HORAAFAST", 16, T::Inteiro},     {"SEQ", 3, T::Inteiro},             {"DATATERMINO", 10, T::Data},
          {"HORATERMINO", 16, T::Inteiro},   {"DATAPREVTERMINO", 10, T::Data},   {"PERDEVALETRANSP", 1, T::Texto},
          {"QTDEVALETRANSP", 4, T::Inteiro}, {"PERDEDSR", 1, T::Texto},          {"PERDEFERIAS", 1, T::Texto},
          {"EXAMERETORNO", 1, T::Texto},     {"OBSERV", 100, T::Texto}};
}
// SEQ is part of the key because a contract may have several leaves starting on the same day.
std::vector<std::string> TnMoxDMAfastamento::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAAFAST", "SEQ"};
}
void TnMoxDMAfastamento::ValidarLinha(pl::TnValoresLinha& valores) {
  // A leave without sequence is the first of its day.
  if (pl::Variant* seq = Valor(valores, "SEQ"); seq && (seq->IsNull() || pl::VarToStr(*seq) == "0"))
    *seq = pl::Variant(1);
  // Runs after the default above, so the sequence is already set when the base checks the contract
  // and CODIGOSIT. The class name in the call is needed, as without it the method would call
  // itself.
  TnMoxDMHistoricoFuncBase::ValidarLinha(valores);
  if (!Valor(valores, "DATAAFAST") || Valor(valores, "DATAAFAST")->IsNull())
    throw pl::Exception("Data do afastamento não informada.");
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMAfastamento::Referencias() const {
  // PorEmpresa stays false, so the situation is looked up by its code alone, whatever the company.
  return {{"CODIGOSIT", "SITUACAO", "CODIGOSIT", "Situação"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncCargo::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro}, {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAINICIAL", 10, T::Data},
          {"CODIGOCARGO", 7, T::Inteiro},   {"CODIGOMOTIVO", 4, T::Inteiro}};
}
std::vector<std::string> TnMoxDMFuncCargo::IndiceImportacao() const {
  // There is no sequence here: contract and start date identify the row, so a job history has one
  // row per day.
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncCargo::Referencias() const {
  return {{"CODIGOCARGO", "CARGO", "CODIGOCARGO", "Cargo"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncEscala::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro}, {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATAINICIAL", 10, T::Data},
          {"CODIGOESCALA", 5, T::Inteiro},  {"CODIGOMOTIVO", 4, T::Inteiro}};
}
std::vector<std::string> TnMoxDMFuncEscala::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIAL"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncEscala::Referencias() const {
  return {{"CODIGOESCALA", "ESCALA", "CODIGOESCALA", "Escala"}};
}

std::vector<pl::TnCampoFixo> TnMoxDMFuncLocal::CamposImportacao() const {
  return {{"CODIGOEMPRESA", 5, T::Inteiro},  {"CODIGOFUNCCONTR", 7, T::Inteiro}, {"DATATRANSF", 10, T::Data},
          {"CODIGOESTAB", 5, T::Inteiro},    {"CLASSIFORGAN", 20, T::Texto},     {"CODIGOMOTIVO", 4, T::Inteiro},
          {"LIVROREG", 4, T::Texto},         {"FOLHALIVROREG", 3, T::Texto},     {"FICHAREG", 7, T::Texto},
          {"DATAHORACADAST", 19, T::DataHora}, {"TIPOADMRAIS", 2, T::Inteiro},   {"TIPOADMCAGED", 2, T::Inteiro},
          {"TIPOTRANSF", 2, T::Inteiro},     {"TIPOAFASTSEFIP", 2, T::Texto},    {"TIPOAFASTRAIS", 2, T::Texto},
          {"TIPOAFASTCAGED", 2, T::Texto}};
}
std::vector<std::string> TnMoxDMFuncLocal::IndiceImportacao() const {
  return {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATATRANSF"};
}
std::vector<TnMoxDMHistoricoFuncBase::TnReferencia> TnMoxDMFuncLocal::Referencias() const {
  // The last value makes the look-up company-wide only: establishment 1 of another company does
  // not satisfy the check, and inside a scope each company has its own key set.
  return {{"CODIGOESTAB", "ESTAB", "CODIGOESTAB", "Estabelecimento", true}};
}

}  // namespace staffdesk

// The four concrete modules are registered, from outside the namespace and by qualified name; the
// base is not, since it names no table or file.
PL_REGISTER_CLASS(staffdesk::TnMoxDMAfastamento);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncCargo);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncEscala);
PL_REGISTER_CLASS(staffdesk::TnMoxDMFuncLocal);
