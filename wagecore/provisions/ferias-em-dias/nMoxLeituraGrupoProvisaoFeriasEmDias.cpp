/*
 * Answers per-contract queries from one query made for the whole group. Abrir looks up the reader
 * active for the container, and Carregar decides whether the group's reading can serve the request
 * or the database must be asked. Ler runs the text rewritten by TextoDoGrupo and keeps its rows by
 * contract, from which Carregar picks those whose keys match. Readers are linked in a chain per
 * thread, and the kept readings are dropped when the group id changes.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

#include <cctype>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLComLinhas.h"

using Leitura = TnMoxLeituraGrupoProvisaoFeriasEmDias;

namespace {

// The cast matters: isalnum is undefined for a negative char, which accented bytes can be.
bool Identificador(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }

// Compares the letters only and knows nothing of word limits, so callers that need a whole word
// test the neighbouring characters themselves.
bool MesmoTexto(const std::string& texto, size_t pos, const std::string& palavra) {
  if (pos + palavra.size() > texto.size()) return false;
  for (size_t i = 0; i < palavra.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(texto[pos + i])) != std::toupper(static_cast<unsigned char>(palavra[i])))
      return false;
  return true;
}

// The positions of the parameter :nome (the whole name, case ignored).
std::vector<size_t> Ocorrencias(const std::string& texto, const std::string& nome) {
  std::vector<size_t> r;
  // The character after the name must not continue an identifier: looking for CODIGO, the text
  // :CODIGOEMPRESA is passed over because an E follows.
  for (size_t p = texto.find(':'); p != std::string::npos; p = texto.find(':', p + 1)) {
    const size_t fim = p + 1 + nome.size();
    if (MesmoTexto(texto, p + 1, nome) && (fim >= texto.size() || !Identificador(texto[fim]))) r.push_back(p);
  }
  return r;
}

// The parameter :nome replaced, at each place, by `por`.
std::string TrocarParametro(const std::string& texto, const std::string& nome, const std::string& por,
                            bool exigido = true) {
  const std::vector<size_t> lugares = Ocorrencias(texto, nome);
  if (lugares.empty() && !exigido) return texto;
  if (lugares.empty()) throw pl::Exception("Leitura do grupo: parâmetro :" + nome + " ausente do comando");
  // The result is built apart from the source text, so the positions found stay valid however long
  // the replacement is.
  std::string r;
  size_t desde = 0;
  for (size_t p : lugares) {
    r.append(texto, desde, p - desde).append(por);
    desde = p + 1 + nome.size();
  }
  return r.append(texto, desde, std::string::npos);
}

// The position of the last `palavra` standing alone (case ignored), or npos.
size_t UltimaPalavra(const std::string& texto, const std::string& palavra) {
  // The test runs before the decrement, so position 0 is still examined and the unsigned index
  // ends the loop without wrapping. Searching from the end prefers the outer clause to one in an
  // earlier subquery.
  for (size_t p = texto.size(); p-- > 0;) {
    if (!MesmoTexto(texto, p, palavra)) continue;
    const size_t fim = p + palavra.size();
    if ((p == 0 || !Identificador(texto[p - 1])) && (fim >= texto.size() || !Identificador(texto[fim]))) return p;
  }
  return std::string::npos;
}

std::string Aparado(const std::string& s) {
  const size_t i = s.find_first_not_of(" \t\r\n");
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

}  // namespace

// With alias A and no further keys, "FROM T A" becomes "FROM CLCFOLHA GT LEFT JOIN T A ON ...",
// the two GT columns open the select list, and "ORDER BY 1" ends as "ORDER BY 1, 2, 3". The edits
// depend on their order, since each one shifts the positions after it.
std::string Leitura::TextoDoGrupo(const std::string& sql, const TLeituraGrupo& grupo) {
  std::string t = sql;
  // The contract's own values from CLCFOLHA and from the rows (each key
  // column compared with itself: its equality holds on every row).
  t = TrocarParametro(t, grupo.parametroEmpresa, "GT.CODIGOEMPRESA");
  // The group filter is attached to the first use of the contract parameter only, which is why
  // that comparison must stand in an AND chain. Further uses get the plain column, and there may
  // be none, hence the false on the later replacement.
  const std::vector<size_t> contrato = Ocorrencias(t, grupo.parametroContrato);
  if (contrato.empty()) throw pl::Exception("Leitura do grupo: parâmetro :" + grupo.parametroContrato + " ausente");
  t = t.substr(0, contrato.front()) + "GT.CODIGOFUNCCONTR AND GT.IDCALCULO = :GRUPO_IDCALCULO" +
      t.substr(contrato.front() + 1 + grupo.parametroContrato.size());
  t = TrocarParametro(t, grupo.parametroContrato, "GT.CODIGOFUNCCONTR", false);
  for (const TChave& c : grupo.chaves) t = TrocarParametro(t, c.parametro, c.coluna);
  for (const auto& [parametro, expressao] : grupo.trocas) t = TrocarParametro(t, parametro, expressao);

  // The table of the alias read from the group's CLCFOLHA rows, by an
  // outer join (whose order Firebird keeps: CLCFOLHA first, then the table
  // by its key) with only the rows found, as the comparisons in WHERE keep.
  size_t from = std::string::npos, fimAlias = 0;
  // Takes the first FROM whose table carries the alias, so a subquery in the select list over
  // another alias is skipped. The match expects a single space after FROM and only spaces between
  // table and alias.
  for (size_t p = 0; p + 5 <= t.size(); ++p) {
    if (!MesmoTexto(t, p, "FROM ") || (p > 0 && Identificador(t[p - 1]))) continue;
    size_t i = p + 5;
    while (i < t.size() && Identificador(t[i])) ++i;
    while (i < t.size() && t[i] == ' ') ++i;
    if (MesmoTexto(t, i, grupo.alias) && (i + grupo.alias.size() >= t.size() || !Identificador(t[i + grupo.alias.size()]))) {
      from = p;
      fimAlias = i + grupo.alias.size();
      break;
    }
  }
  if (from == std::string::npos) throw pl::Exception("Leitura do grupo: tabela " + grupo.alias + " não encontrada");
  // The later position is filled first; inserting after FROM beforehand would leave fimAlias
  // pointing into the wrong place.
  t.insert(fimAlias, " ON " + grupo.alias + ".CODIGOEMPRESA = GT.CODIGOEMPRESA AND " + grupo.alias +
                         ".CODIGOFUNCCONTR = GT.CODIGOFUNCCONTR");
  t.insert(from + 5, "CLCFOLHA GT LEFT JOIN ");

  std::string chaves = "GT.CODIGOEMPRESA AS GRUPO_EMPRESA, GT.CODIGOFUNCCONTR AS GRUPO_CONTRATO";
  std::string grupoPor = "GT.CODIGOEMPRESA, GT.CODIGOFUNCCONTR";
  for (size_t i = 0; i < grupo.chaves.size(); ++i) {
    chaves += ", " + grupo.chaves[i].coluna + " AS GRUPO_CHAVE" + std::to_string(i);
    grupoPor += ", " + grupo.chaves[i].coluna;
  }
  // Number of columns placed before the statement's own: two for company and contract plus one per
  // key. Ler relies on the same count to split each row.
  const int n = 2 + static_cast<int>(grupo.chaves.size());

  // The order: the keys first, then the statement's own (its positions
  // moved past the keys).
  std::string ordem;
  for (int i = 1; i <= n; ++i) ordem += (i > 1 ? ", " : "") + std::to_string(i);
  const size_t orderBy = UltimaPalavra(t, "ORDER BY");
  if (orderBy != std::string::npos) {
    std::string resto = t.substr(orderBy + 8);
    size_t desde = 0;
    // Items are cut at each comma and joined again with commas, so a function call with several
    // arguments comes back whole.
    while (desde <= resto.size()) {
      size_t virgula = resto.find(',', desde);
      if (virgula == std::string::npos) virgula = resto.size();
      std::string item = Aparado(resto.substr(desde, virgula - desde));
      size_t d = 0;
      while (d < item.size() && std::isdigit(static_cast<unsigned char>(item[d]))) ++d;
      // Only a bare column position is shifted: with n = 3, "2 DESC" becomes "5 DESC", while
      // "A.DATA" stays unchanged.
      if (d > 0 && (d == item.size() || item[d] == ' ')) item = std::to_string(std::stoi(item.substr(0, d)) + n) + item.substr(d);
      ordem += ", " + item;
      desde = virgula + 1;
    }
    t = t.substr(0, orderBy);
  }
  const size_t groupBy = UltimaPalavra(t, "GROUP BY");
  // The key columns are now selected beside any aggregates, so they must be grouped too; this also
  // keeps totals separate for each contract.
  if (groupBy != std::string::npos) t.insert(groupBy + 8, " " + grupoPor + ",");
  t += "\n ORDER BY " + ordem;

  // The key columns before the statement's own.
  size_t select = t.find_first_not_of(" \t\r\n");
  if (select == std::string::npos || !MesmoTexto(t, select, "SELECT "))
    throw pl::Exception("Leitura do grupo: o comando não é uma consulta");
  select += 7;
  while (select < t.size() && t[select] == ' ') ++select;
  if (grupo.primeira) {
    // Every row of each contract, the first of them taken afterwards.
    static const std::string kLimite = "{LIMIT(1)}";
    // Left in place, the limit would return one row for the whole group instead of one per
    // contract. Carregar restores its effect by stopping at the first matching row.
    if (!MesmoTexto(t, select, kLimite)) throw pl::Exception("Leitura do grupo: o comando não lê só a primeira linha");
    t.erase(select, kLimite.size());
    while (select < t.size() && t[select] == ' ') t.erase(select, 1);
  }
  // DISTINCT has to stay directly after SELECT, so the keys go behind it.
  if (MesmoTexto(t, select, "DISTINCT ")) select += 9;
  t.insert(select, chaves + ", ");
  return t;
}

namespace {
// Head of the chain of readers created on this thread. A reader must be destroyed on the thread
// that made it, since the destructor searches only this chain.
thread_local Leitura* tlsAtiva = nullptr;

std::string Maiusculas(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// Whether a row's key values meet the parameters' values.
bool Atende(const std::vector<pl::Variant>& linha, const std::vector<pl::Variant>& valores,
            const std::vector<Leitura::TChave>& chaves) {
  for (size_t i = 0; i < chaves.size(); ++i) {
    if (valores[i].IsClear()) return false;  // compared with null: no row
    // The sign is that of the row against the parameter: a row dated 10 March against 1 March
    // gives a positive result, kept by MaiorOuIgual and refused by MenorOuIgual.
    const int r = pl::CompareVariant(linha[i], valores[i]);
    switch (chaves[i].comparacao) {
      case Leitura::TComparacao::Igual:
        if (r != 0) return false;
        break;
      case Leitura::TComparacao::MaiorOuIgual:
        if (r < 0) return false;
        break;
      case Leitura::TComparacao::MenorOuIgual:
        if (r > 0) return false;
        break;
    }
  }
  return true;
}

}  // namespace

Leitura::TnMoxLeituraGrupoProvisaoFeriasEmDias(const TCalculoContainer& container)
    : FContainer(container), FAnterior(tlsAtiva) {
  tlsAtiva = this;
}

// Walking the links themselves, not the readers, lets the head and a middle element be removed in
// the same way.
Leitura::~TnMoxLeituraGrupoProvisaoFeriasEmDias() {
  // Out of the chain wherever it stands (readers may go in any order).
  for (Leitura** l = &tlsAtiva; *l != nullptr; l = &(*l)->FAnterior)
    if (*l == this) {
      *l = FAnterior;
      break;
    }
}

// Containers are matched by address, not content, and the search starts at the newest reader, so
// the latest one for a container wins.
Leitura* Leitura::Ativa(const TCalculoContainer& container) {
  for (Leitura* l = tlsAtiva; l != nullptr; l = l->FAnterior)
    if (&l->FContainer == &container) return l;
  return nullptr;
}

std::unique_ptr<pl::TnClientDataSet> Leitura::Abrir(const TCalculoContainer& container, const std::string& sql,
                                                    const pl::TParams& params, const TLeituraGrupo& grupo) {
  std::unique_ptr<pl::TnClientDataSet> cursor;
  if (Leitura* l = Ativa(container))
    l->Carregar(cursor, sql, params, grupo);
  else
    cursor = pl::ExecutarSQL(sql, params);
  return cursor;
}

const Leitura::TLeitura* Leitura::Ler(const std::string& sql, const pl::TParams& params, const TLeituraGrupo& grupo,
                                      int idGrupo) {
  // Clearing the map invalidates the pointers returned earlier, so a result of this method must
  // not be held across a change of group.
  if (idGrupo != FIdLido) {
    FLidas.clear();
    FIdLido = idGrupo;
  }
  // The group's text keeps the statement's other parameters: the reading
  // serves the values of its first use (another value, as a receipt type
  // of a few dismissed employees, reads the database).
  std::set<std::string> deChave = {Maiusculas(grupo.parametroEmpresa), Maiusculas(grupo.parametroContrato)};
  for (const TChave& c : grupo.chaves) deChave.insert(Maiusculas(c.parametro));
  for (const auto& troca : grupo.trocas) deChave.insert(Maiusculas(troca.first));
  pl::TParams valores;
  std::vector<pl::Variant> lista;
  for (int i = 0; i < params.Count(); ++i) {
    // These parameters no longer exist in the rewritten text, and their values differ from call to
    // call, so they must not count in the comparison of values below.
    if (deChave.count(Maiusculas(params[i].Name())) != 0) continue;
    valores.Add(params[i].Name()).SetValue(params[i].Value());
    lista.push_back(params[i].Value());
  }
  // Added to the bound parameters but not to the compared list; a change of group has already
  // emptied the readings.
  valores.Add("GRUPO_IDCALCULO").SetValue(idGrupo);
  auto lida = FLidas.find(sql);
  // The lookup uses the original text alone, so one text must come with the same group description
  // each time. The first values win: if the first use binds 1 and a later one binds 2, null is
  // returned and the caller reads directly.
  if (lida != FLidas.end()) return lida->second.valores == lista ? &lida->second : nullptr;

  TLeitura leitura;
  leitura.texto = grupo.soVazio && !grupo.textoDoGrupo.empty() ? grupo.textoDoGrupo : TextoDoGrupo(sql, grupo);
  leitura.valores = std::move(lista);
  auto ds = pl::ExecutarSQL(leitura.texto, valores);
  const int n = 2 + static_cast<int>(grupo.chaves.size());
  // The rows in the order the statement gave them.
  ds->SetIndexFieldNames("");
  for (int f = n; f < ds->FieldCount(); ++f) {
    const pl::TField* campo = ds->Fields(f);
    leitura.colunas.push_back({campo->FieldName(), campo->DataType(), campo->Size(), false});
  }
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::vector<pl::Variant> chave, linha;
    // With one key, n is 3: fields 0 and 1 identify the contract, field 2 goes to the key values
    // and field 3 onwards forms the row the caller sees.
    for (int f = 2; f < n; ++f) chave.push_back(ds->Fields(f)->AsVariant());
    for (int f = n; f < ds->FieldCount(); ++f) linha.push_back(ds->Fields(f)->AsVariant());
    leitura.linhas[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}].emplace_back(std::move(chave),
                                                                                           std::move(linha));
  }
  // Stored only once fully read, so a query that throws leaves no partial reading behind.
  return &(FLidas[sql] = std::move(leitura));
}
bool Leitura::NoGrupo(int idGrupo, int empresa, int contrato) {
  if (idGrupo != FIdContratos) {
    FContratos.clear();
    auto ds = pl::ExecutarSQL("select CODIGOEMPRESA, CODIGOFUNCCONTR from CLCFOLHA where IDCALCULO = :IDCALCULO",
                              pl::Variant(idGrupo));
    for (ds->First(); !ds->Eof(); ds->Next()) FContratos.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    // Set after the rows are loaded, so a failed query is repeated on the next call instead of
    // leaving an incomplete set in use.
    FIdContratos = idGrupo;
  }
  return FContratos.count({empresa, contrato}) != 0;
}

void Leitura::Carregar(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql, const pl::TParams& params,
                       const TLeituraGrupo& grupo) {
  // Without a function installed by SetIdGrupo the id is 0 and each request goes to the database.
  const int idGrupo = FIdGrupo ? FIdGrupo() : 0;
  const pl::TParam* empresa = params.FindParam(grupo.parametroEmpresa);
  const pl::TParam* contrato = params.FindParam(grupo.parametroContrato);
  // The statement's own reading.
  auto direto = [&] {
    if (cursor)
      pl::RefreshSQL(*cursor, params, true);
    else
      cursor = pl::ExecutarSQL(sql, params);
  };
  // A contract outside the group must be turned away here: it has no entry in the reading and
  // would look like a contract without rows. The null tests stand before the values are used.
  if (idGrupo == 0 || empresa == nullptr || contrato == nullptr ||
      !NoGrupo(idGrupo, empresa->Value().AsInteger(), contrato->Value().AsInteger()))
    return direto();
  const TLeitura* lida = Ler(sql, params, grupo, idGrupo);
  if (lida == nullptr) return direto();
  const TLeitura& leitura = *lida;
  auto it = leitura.linhas.find({empresa->Value().AsInteger(), contrato->Value().AsInteger()});
  // Rows there may be: read them.
  if (grupo.soVazio && it != leitura.linhas.end()) return direto();
  std::vector<pl::Variant> chave;
  for (const TChave& c : grupo.chaves) {
    const pl::TParam* p = params.FindParam(c.parametro);
    // A key parameter the caller did not supply is taken as null, which matches no row.
    chave.push_back(p != nullptr ? p->Value() : pl::Variant::Null());
  }
  std::vector<std::vector<pl::Variant>> linhas;
  if (it != leitura.linhas.end())
    for (const auto& [k, linha] : it->second)
      if (Atende(k, chave, grupo.chaves)) {
        linhas.push_back(linha);
        // The rows are kept in the statement's order, so the first match is the one its own limit
        // would have returned.
        if (grupo.primeira) break;
      }
  // Also reached with no rows; the columns still come from the group's reading, so the empty
  // result keeps its structure.
  pl::CarregarSQLComLinhas(cursor, sql, params, leitura.colunas, linhas);
}
