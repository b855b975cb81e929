/*
 * Writes the income statements of one base year as XML files, with health-plan statements beside
 * them. Executar runs one query for the beneficiaries and eight for their details, holding the
 * details in memory in a Dados indexed by company and registration. It then walks the
 * beneficiaries, asks the DIRF control whether to skip each one, and fills the documents from the
 * current row and the entries found under its key. The health-plan files of a beneficiary are
 * saved before the income statement, and both kinds take their names from NomeUnico, which shares
 * one set of used names for the run. The detail indexes must be complete before the walk starts,
 * because the loop only looks things up and never queries again.
 */
#include "staffdesk/declarations/income-statement/nmoxOInformeRendimentosFontePagadora.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/brand/ControleDIRF.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "staffdesk/declarations/income-statement/nXmlBindInformePlanoSaude.h"
#include "staffdesk/declarations/income-statement/nXmlBindInformeRendimentosFontePagadora.h"

namespace staffdesk {

namespace {

using xmlbind::FormatarInscricao;
using xmlbind::FormatarNome;
using xmlbind::FormatarValor;

double F(const pl::TnClientDataSet& ds, const char* c) {
  const pl::TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
int I(const pl::TnClientDataSet& ds, const char* c) {
  const pl::TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0 : f->AsInteger();
}
std::string S(const pl::TnClientDataSet& ds, const char* c) {
  const pl::TField* f = ds.FieldByName(c);
  return f->IsNull() ? std::string() : f->AsString();
}

// Company and registration: the key of every detail of a beneficiary.
std::string Chave(int empresa, const std::string& inscr) { return std::to_string(empresa) + "|" + inscr; }

// Rows of a detail dataset by key, in the query's order.
template <class TLinha>
using TIndice = std::unordered_map<std::string, std::vector<TLinha>>;

// One row per beneficiary and establishment, which becomes one income statement. COALESCE on
// TIPOINFORME keeps rows where it is null, since a plain NULL <> 3 is not true in SQL and would
// drop them. The %s takes the company, establishment and beneficiary filters, so it must stay
// inside the WHERE, before GROUP BY.
const char* const kSqlBeneficiarios =
    "SELECT DBR2.ANOBASE, DBR2.CODIGOEMPRESA, DIRFBENF.CODIGOESTAB, E.NOMEESTAB, E.INSCRFEDERAL, "
    "DBR2.TIPOINSCRBENEF, DBR2.INSCRFEDERALBENEF, DIRFBENF.NOMEBENEF, DBR1.TIPOINSCR, "
    // The profit sharing (3562) is exclusive taxation, declared apart
    // (Lei 10.101/2000 art. 3 § 5): out of the taxable total.
    "SUM(CASE WHEN DBR2.CODIGORETENCAO <> 3562 THEN DBR2.VALORRENDIMENTO ELSE 0 END) AS VALORRENDIMENTO, "
    "SUM(DBR2.PREVIDENCIAOFICIAL) AS PREVIDENCIAOFICIAL, "
    "SUM(DBR2.PREVIDENCIAPRIVADA) AS PREVIDENCIAPRIVADA, SUM(DBR2.PENSAOALIMENTICIA) AS PENSAOALIMENTICIA, "
    "SUM(DBR2.VALORRETIDO) AS VALORRETIDO, SUM(DBR2.APOSENTADORIA) AS APOSENTADORIA, "
    "SUM(DBR2.DIARIAS) AS DIARIAS, SUM(DBR2.INVALIDEZ) AS INVALIDEZ, "
    "SUM(DBR2.VLRPAGOSOCIOPQEMP) AS VLRPAGOSOCIOPQEMP, SUM(DBR2.OUTROSRENDISENTO) AS OUTROSRENDISENTO, "
    "SUM(DBR2.VALOR13) AS VALOR13, SUM(DBR2.VALOREMPRESTIMOS) AS VALOREMPRESTIMOS, "
    "SUM(CASE WHEN DBR2.CODIGORETENCAO <> 3562 THEN DBR2.LUCRODIVID1996 ELSE 0 END) AS LUCRODIVID1996_ISENTA, "
    "SUM(DBR2.LUCRODIVID1996) AS LUCRODIVID1996, SUM(DBR2.VALOROUTROS) AS VALOROUTROS, "
    "SUM(DBR2.INDENIZACAO) AS INDENIZACAO, SUM(DBR2.JUROSCAPITALPROPRIO) AS JUROSCAPITALPROPRIO, "
    "SUM(COALESCE(DBR2.VALOROUTROS, 0) + COALESCE(DBR2.JUROSCAPITALPROPRIO, 0)) AS OUTROS "
    "FROM DIRFREGBENEFICIARIO DIRFBENF "
    "JOIN DIRFREG2 DBR2 ON DBR2.CODIGOEMPRESA = DIRFBENF.CODIGOEMPRESA AND DBR2.ANOBASE = DIRFBENF.ANOBASE "
    "AND DBR2.TIPOINSCRBENEF = DIRFBENF.TIPOINSCRBENEF AND DBR2.INSCRFEDERALBENEF = DIRFBENF.INSCRFEDERALBENEF "
    "JOIN DIRFREG1 DBR1 ON DBR1.CODIGOEMPRESA = DBR2.CODIGOEMPRESA AND DBR1.ANOBASE = DBR2.ANOBASE "
    "JOIN ESTAB E ON E.CODIGOEMPRESA = DIRFBENF.CODIGOEMPRESA AND E.CODIGOESTAB = DIRFBENF.CODIGOESTAB "
    "WHERE DBR2.ANOBASE = :PANOBASE AND COALESCE(DBR2.TIPOINFORME, 0) <> 3 %s "
    "GROUP BY DBR2.ANOBASE, DBR2.CODIGOEMPRESA, DIRFBENF.CODIGOESTAB, E.NOMEESTAB, E.INSCRFEDERAL, "
    "DBR2.TIPOINSCRBENEF, DBR2.INSCRFEDERALBENEF, DIRFBENF.NOMEBENEF, DBR1.TIPOINSCR "
    "ORDER BY DBR2.CODIGOEMPRESA, DIRFBENF.CODIGOESTAB, DBR2.INSCRFEDERALBENEF";

// One row per alimony recipient, not summed. The order by CPF becomes the order of the items in
// the file.
const char* const kSqlPensao =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CPF, I.NOME, I.VALORNORMAL, I.VALOR13 "
    "FROM INFORMERENDIMENTOFUNC I WHERE I.ANOBASE = :PANOBASE %s "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CPF";

// The LEFT JOIN, with the month test in its ON clause, keeps a beneficiary that has no monthly
// detail, with null sums that are read as 0. With an inner join, or with MES <> 13 moved to the
// WHERE, that beneficiary would get no entry, and Executar would then leave out its whole exempt
// section, including the types taken from the main row.
const char* const kSqlIsentos =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, SUM(D.DIARIAS) AS DIARIAS, "
    "SUM(D.ABONOPECUNIARIO) AS ABONOPECUNIARIO, SUM(D.VALORMEDICORESIDENTE) AS VALORMEDICORESIDENTE, "
    "SUM(D.VALORVOLUNTARIOCOPA) AS VALORVOLUNTARIOCOPA, SUM(D.APOSENT65) AS APOSENT65, "
    "SUM(D.INDENIZACAO) AS INDENIZACAO "
    "FROM DIRFREG2 I LEFT JOIN DIRFREG2DET D ON D.CODIGOEMPRESA = I.CODIGOEMPRESA AND D.ANOBASE = I.ANOBASE "
    "AND D.TIPOINSCRBENEF = I.TIPOINSCRBENEF AND D.INSCRFEDERALBENEF = I.INSCRFEDERALBENEF "
    "AND D.CODIGORETENCAO = I.CODIGORETENCAO AND D.MES <> 13 "
    "WHERE I.ANOBASE = :PANOBASE AND COALESCE(I.TIPOINFORME, 0) <> 3 %s "
    "GROUP BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF";

// The GROUP BY has more columns than the SELECT, so one retention code can come back in several
// rows. That is why the result is held as a list and not as one value per code.
const char* const kSqlPorRetencao =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CODIGORETENCAO, "
    "SUM(D.VALORRENDIMENTO) AS VALORRENDIMENTO, SUM(D.VALORRETIDO) AS VALORRETIDO "
    "FROM DIRFREG2 I LEFT JOIN DIRFREG2DET D ON D.CODIGOEMPRESA = I.CODIGOEMPRESA AND D.ANOBASE = I.ANOBASE "
    "AND D.TIPOINSCRBENEF = I.TIPOINSCRBENEF AND D.INSCRFEDERALBENEF = I.INSCRFEDERALBENEF "
    "AND D.CODIGORETENCAO = I.CODIGORETENCAO AND D.MES <> 13 "
    "WHERE I.ANOBASE = :PANOBASE AND COALESCE(I.TIPOINFORME, 0) <> 3 %s "
    "GROUP BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CODIGORETENCAO, I.OUTRASINFORMACOES, "
    "I.DESCROUTRENDISENTO, I.OUTROSRENDISENTO, I.VALOROUTROS, I.LUCRODIVID1996 "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CODIGORETENCAO";

// One row per month of each process. SEQ ties the months to their process, and the inner join
// leaves out a process without months. Each row becomes one item of the statement, ordered by SEQ
// and then by month.
const char* const kSqlRRA =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.NUMPROCESSORRA, D.QTDEMESES, D.MES, "
    "D.RENDTRIBUTAVEL, D.DESPESAACAOJUD, D.PREVIDENCIAOFICIAL, D.IMPOSTORETIDO, D.RENDISENTOMOLESTIA, "
    "D.PENSAOALIMENTICIA "
    "FROM DIRFRENDRECEBACUM I JOIN DIRFRENDRECEBACUMDET D ON D.CODIGOEMPRESA = I.CODIGOEMPRESA "
    "AND D.TIPOINSCRBENEF = I.TIPOINSCRBENEF AND D.INSCRFEDERALBENEF = I.INSCRFEDERALBENEF "
    "AND D.ANOBASE = I.ANOBASE AND D.SEQ = I.SEQ "
    "WHERE I.ANOBASE = :PANOBASE %s "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.SEQ, D.MES";

const char* const kSqlRRADepend =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.CPF, I.NOME, I.VALORNORMAL "
    "FROM DIRFRENDRECEBACUMDEPEND I WHERE I.ANOBASE = :PANOBASE %s "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.SEQ";

// Only month 13, which the other queries on DIRFREG2DET exclude, so that a 13th salary is not
// counted twice. It groups by TIPOINSCRBENEF too, which is not part of the lookup key, so two rows
// can land on the same key.
const char* const kSql13 =
    "SELECT I.CODIGOEMPRESA, I.TIPOINSCRBENEF, I.INSCRFEDERALBENEF, SUM(I.VALORRENDIMENTO) AS VALOR13, "
    "SUM(I.VALORRETIDO) AS VALORRETIDO FROM DIRFREG2DET I WHERE I.ANOBASE = :PANOBASE AND I.MES = 13 %s "
    "GROUP BY I.CODIGOEMPRESA, I.TIPOINSCRBENEF, I.INSCRFEDERALBENEF "
    "ORDER BY I.CODIGOEMPRESA, I.INSCRFEDERALBENEF";

// One row per operator of a beneficiary; each row leads to one health-plan file.
const char* const kSqlPlanoSaude =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.TIPOINSCRBENEF, I.INSCRFEDERALBENEF, I.INSCRIFEDERALOPER, "
    "I.NOMEOPERADORA, I.VALORPAGOTITULAR FROM DIRFPLANOSAUDE I WHERE I.ANOBASE = :PANOBASE %s "
    "ORDER BY I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.INSCRIFEDERALOPER";

// The first half gives what the holder paid, with the holder's own registration as CPF; the second
// gives the dependants. It has two filter marks and two year parameters, one for each half, so a
// change of condition has to be made in both. The final order goes by column position: company,
// year, beneficiary, operator, CPF.
const char* const kSqlPlanoSaudeDet =
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.INSCRIFEDERALOPER, I.NOMEOPERADORA, "
    "I.INSCRFEDERALBENEF AS CPF, B.NOMEBENEF AS NOME, I.VALORPAGOTITULAR AS VALOR "
    "FROM DIRFPLANOSAUDE I JOIN DIRFREGBENEFICIARIO B ON B.CODIGOEMPRESA = I.CODIGOEMPRESA "
    "AND B.ANOBASE = I.ANOBASE AND B.TIPOINSCRBENEF = I.TIPOINSCRBENEF "
    "AND B.INSCRFEDERALBENEF = I.INSCRFEDERALBENEF "
    "WHERE I.ANOBASE = :PANOBASE AND COALESCE(I.VALORPAGOTITULAR, 0) > 0 %s "
    "UNION "
    "SELECT I.CODIGOEMPRESA, I.ANOBASE, I.INSCRFEDERALBENEF, I.INSCRIFEDERALOPER, I.NOMEOPERADORA, "
    "DP.CPFDEPENDENTE AS CPF, DP.NOME AS NOME, DP.VALORPAGOANO AS VALOR "
    "FROM DIRFPLANOSAUDE I LEFT JOIN DIRFPLANOSAUDEDEPEND DP ON DP.CODIGOEMPRESA = I.CODIGOEMPRESA "
    "AND DP.ANOBASE = I.ANOBASE AND DP.TIPOINSCRBENEF = I.TIPOINSCRBENEF "
    "AND DP.INSCRFEDERALBENEF = I.INSCRFEDERALBENEF AND DP.INSCRIFEDERALOPER = I.INSCRIFEDERALOPER "
    "WHERE I.ANOBASE = :PANOBASE2 AND COALESCE(DP.VALORPAGOANO, 0) > 0 %s "
    "ORDER BY 1, 2, 3, 4, 6";

const char* const DeclaracaoXML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The document in UTF-8 under the declaration of the statements.
void Salvar(const pl::TnXMLDocument& doc, const std::string& caminho) {
  // The serialized text may or may not start with a declaration of its own. If it does, that one
  // is replaced up to and including its "?>"; if not, ours is put on a line before the text.
  // Either way the file has a single declaration, as XML allows.
  std::string texto = doc.SaveToText();
  if (texto.rfind("<?xml", 0) == 0) {
    const auto fim = texto.find("?>");
    texto.replace(0, fim == std::string::npos ? 0 : fim + 2, DeclaracaoXML);
  } else {
    texto = std::string(DeclaracaoXML) + "\n" + texto;
  }
  pl::GravarConteudoEmArquivo(caminho, texto);
}

// The beneficiary list: registrations separated by ";" or ",", each as
// typed (a registration holds "-" and ".", so no ranges), quoted as literals.
std::string FiltroBeneficiarios(const std::string& coluna, const std::string& lista) {
  // An input of " 12 ;;34," gives " AND col IN (...)" with the two literals 12 and 34: blanks
  // around an item are trimmed and empty items dropped. A list with no items gives an empty
  // string, which means no restriction by beneficiary and not an empty result.
  std::string itens;
  std::string atual;
  auto fechar = [&] {
    const std::string t = pl::Trim(atual);
    // Cleared before the empty test, so that blanks between two separators do not run into the
    // next item.
    atual.clear();
    if (t.empty()) return;
    itens += (itens.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(t));
  };
  for (char c : lista) {
    if (c == ';' || c == ',') fechar();
    else atual += c;
  }
  // The last item has no separator after it, so it is closed here; without this call a list of one
  // registration would filter nothing.
  fechar();
  return itens.empty() ? std::string() : " AND " + coluna + " IN (" + itens + ")";
}

// Puts the filter at every %s of the statement; the health-plan payments query has two. The
// statement is not a printf format, so a % elsewhere in it would be left alone.
std::string ComFiltro(const char* sql, const std::string& filtro) {
  std::string s = sql;
  // The search goes on after the inserted text, so a "%s" inside the filter itself is not replaced
  // again and the loop always ends.
  for (auto p = s.find("%s"); p != std::string::npos; p = s.find("%s", p + filtro.size()))
    s.replace(p, 2, filtro);
  return s;
}

// Filled by position from the query columns in Executar, so the order of the fields is part of the
// contract: swapping two of the same type still compiles and silently exchanges the values in the
// file. The same holds for the other row structs filled with a braced list.
struct TPensao {
  std::string cpf, nome;
  double normal = 0, v13 = 0;
};
// Six doubles in a row, filled by position: the compiler cannot notice a wrong order here, so
// change this list and the braces in step 3 together.
struct TIsentos {
  double diarias = 0, abono = 0, medico = 0, copa = 0, aposent65 = 0, indenizacao = 0;
};
struct TRetencao {
  int codigo = 0;
  double rendimento = 0;
};
// Filled field by field, unlike its neighbours, so the order of the fields does not matter.
struct TRRA {
  std::string processo, meses;
  int mes = 0;
  double rend = 0, despesa = 0, prev = 0, imposto = 0, molestia = 0, pensao = 0;
  std::string inscr;
};
struct TRRADepend {
  std::string cpf, nome;
  double valor = 0;
};
// Starts at zero, which is what a beneficiary without a month 13 row is given.
struct T13 {
  double valor13 = 0, retido = 0;
};
struct TOperadora {
  std::string inscrBenef, inscrOper, nomeOper;
};
struct TPagamentoPlano {
  std::string cpf, nome, inscrOper, nomeOper;
  double valor = 0;
};

// A whole number is written without decimals, so 12.0 becomes "12", while 12.5 goes through
// FloatToStr. Null gives an empty text and not "0", so a missing count differs from a count of
// zero.
std::string QtdeMeses(const pl::TnClientDataSet& ds) {
  const pl::TField* f = ds.FieldByName("QTDEMESES");
  if (f->IsNull()) return "";
  const double v = f->AsFloat();
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  std::string s = pl::FloatToStr(v);
  return s;
}

}  // namespace

// The details of one run, held under the key built by Chave. The "|" keeps company 1 with "23"
// apart from company 12 with "3". The key has no year, which works because each query is limited
// to a single base year, and no establishment, so statements of the same beneficiary in two
// establishments read the same entries.
struct TInformeRendimentosFontePagadora::Dados {
  TIndice<TPensao> pensao;
  std::unordered_map<std::string, TIsentos> isentos;
  TIndice<TRetencao> retencao;
  TIndice<TRRA> rra;
  TIndice<TRRADepend> rraDepend;
  std::unordered_map<std::string, T13> decimo;
  TIndice<TOperadora> operadoras;
  TIndice<TPagamentoPlano> pagamentos;
};

TInformeRendimentosFontePagadora::TInformeRendimentosFontePagadora() = default;
TInformeRendimentosFontePagadora::~TInformeRendimentosFontePagadora() = default;

// Works byte by byte and keeps the length: "A/B: C" becomes "A_B_ C". Bytes from 0x80 up pass
// unchanged, so accented letters survive.
std::string TInformeRendimentosFontePagadora::NomeArquivoSeguro(std::string_view nome) {
  std::string r;
  r.reserve(nome.size());
  for (char c : nome) {
    // Where char is signed, a byte of an accented letter is negative and would pass the < 0x20
    // test, turning into "_". The cast prevents that.
    const unsigned char u = static_cast<unsigned char>(c);
    const bool proibido = u < 0x20 || u == 0x7F || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' ||
                          c == '"' || c == '<' || c == '>' || c == '|';
    r += proibido ? '_' : c;
  }
  return r;
}

// Three calls with the same name and digits 123 give "P_ANA.xml", "P_ANA_123.xml" and
// "P_ANA_123_2.xml" for the prefix "P_". The name is cleaned before the comparison, so "A/B" and
// "A:B", which both become "A_B", are seen as equal. The digits are not cleaned and must already
// be fit for a file name. Only names of this run are known; files already in the folder are not
// looked at.
std::string TInformeRendimentosFontePagadora::NomeUnico(const std::string& prefixo, const std::string& nome,
                                                        const std::string& digitos) {
  const std::string base = prefixo + NomeArquivoSeguro(nome);
  std::string candidato = base + ".xml";
  // Compared in upper case because Windows file names normally ignore case: "Ana.xml" would
  // overwrite "ANA.xml".
  auto usado = [&](const std::string& n) { return nomesUsados_.count(pl::UpperCase(n)) > 0; };
  if (usado(candidato)) {
    const std::string comDigitos = base + "_" + digitos;
    candidato = comDigitos + ".xml";
    for (int n = 2; usado(candidato); ++n) candidato = comDigitos + "_" + std::to_string(n) + ".xml";
  }
  // Stored in the same upper-case form that the lookup uses; the returned name keeps its own case.
  nomesUsados_.insert(pl::UpperCase(candidato));
  return candidato;
}

// Reads everything first, then writes. The filters by establishment and beneficiary apply only to
// the main query; the detail queries are limited by company and year, and entries whose key is
// never looked up have no effect.
void TInformeRendimentosFontePagadora::Executar(const std::string& _AEmpresa, const std::string& _AEstab,
                                                const std::string& _AInscBenef, pl::TDateTime _AAnoBase,
                                                int _AOpIrrfDiretor, int _AOpIrrfFunc, int _AOpIrrfTerc,
                                                const std::string& _AArq) {
  FAnoBase = _AAnoBase;
  FDiretorio = _AArq;
  // From here on the folder ends in a backslash, and Diretorio returns it in that form.
  if (FDiretorio.empty() || FDiretorio.back() != '\\') FDiretorio += '\\';
  // The object can run again: without this reset, a second run would find its own earlier names
  // taken and add digits to them.
  nomesUsados_.clear();
  arquivos_ = 0;
  informes_ = 0;

  const pl::Variant ano = pl::VarArrayOf({pl::Variant::FromDate(FAnoBase)});
  // The health-plan payments query names the year twice, as PANOBASE and PANOBASE2, so it needs
  // two values; the other queries take ano.
  const pl::Variant ano2 = pl::VarArrayOf({pl::Variant::FromDate(FAnoBase), pl::Variant::FromDate(FAnoBase)});
  // Written for the alias I, which the detail queries therefore have to give to their main table.
  // The beneficiary query uses other aliases and builds its own filter.
  const std::string filtroEmpresa = pl::FilterInterval("I.CODIGOEMPRESA", _AEmpresa);

  // 1. beneficiaries
  auto cdsRendimento =
      pl::ExecutarSQL(ComFiltro(kSqlBeneficiarios, pl::FilterInterval("DBR2.CODIGOEMPRESA", _AEmpresa) +
                                                       pl::FilterInterval("DIRFBENF.CODIGOESTAB", _AEstab) +
                                                       FiltroBeneficiarios("DBR2.INSCRFEDERALBENEF", _AInscBenef)),
                      ano);
  Dados d;
  {  // 2. alimony recipients
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlPensao, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next())
      d.pensao[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))].push_back(
          {S(*ds, "CPF"), S(*ds, "NOME"), F(*ds, "VALORNORMAL"), F(*ds, "VALOR13")});
  }
  {  // 3. exempt sums
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlIsentos, filtroEmpresa), ano);
    // A plain emplace is enough because the query groups by company, year and registration, and
    // the year is fixed, so a key comes only once.
    for (ds->First(); !ds->Eof(); ds->Next())
      d.isentos.emplace(Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF")),
                        TIsentos{F(*ds, "DIARIAS"), F(*ds, "ABONOPECUNIARIO"), F(*ds, "VALORMEDICORESIDENTE"),
                                 F(*ds, "VALORVOLUNTARIOCOPA"), F(*ds, "APOSENT65"), F(*ds, "INDENIZACAO")});
  }
  {  // 4. sums per retention code
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlPorRetencao, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next())
      d.retencao[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))].push_back(
          {I(*ds, "CODIGORETENCAO"), F(*ds, "VALORRENDIMENTO")});
  }
  {  // 5. accumulated income
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlRRA, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TRRA r;
      r.processo = S(*ds, "NUMPROCESSORRA");
      r.meses = QtdeMeses(*ds);
      r.mes = I(*ds, "MES");
      r.rend = F(*ds, "RENDTRIBUTAVEL");
      r.despesa = F(*ds, "DESPESAACAOJUD");
      r.prev = F(*ds, "PREVIDENCIAOFICIAL");
      r.imposto = F(*ds, "IMPOSTORETIDO");
      r.molestia = F(*ds, "RENDISENTOMOLESTIA");
      r.pensao = F(*ds, "PENSAOALIMENTICIA");
      r.inscr = S(*ds, "INSCRFEDERALBENEF");
      // The key is computed from r.inscr before push_back moves r into the list; r must not be
      // read after this.
      d.rra[Chave(I(*ds, "CODIGOEMPRESA"), r.inscr)].push_back(std::move(r));
    }
  }
  {  // 6. accumulated-income alimony recipients
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlRRADepend, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next())
      d.rraDepend[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))].push_back(
          {S(*ds, "CPF"), S(*ds, "NOME"), F(*ds, "VALORNORMAL")});
  }
  {  // 7. 13th salary
    auto ds = pl::ExecutarSQL(ComFiltro(kSql13, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      T13& t = d.decimo[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))];
      // Added and not assigned, because rows that differ only in TIPOINSCRBENEF share a key: 1000
      // and 500 give 1500.
      t.valor13 += F(*ds, "VALOR13");
      t.retido += F(*ds, "VALORRETIDO");
    }
  }
  {  // 8. health-plan operators
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlPlanoSaude, filtroEmpresa), ano);
    for (ds->First(); !ds->Eof(); ds->Next())
      d.operadoras[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))].push_back(
          {S(*ds, "INSCRFEDERALBENEF"), S(*ds, "INSCRIFEDERALOPER"), S(*ds, "NOMEOPERADORA")});
  }
  {  // 9. health-plan payments of holder and dependants
    auto ds = pl::ExecutarSQL(ComFiltro(kSqlPlanoSaudeDet, filtroEmpresa), ano2);
    for (ds->First(); !ds->Eof(); ds->Next())
      d.pagamentos[Chave(I(*ds, "CODIGOEMPRESA"), S(*ds, "INSCRFEDERALBENEF"))].push_back(
          {S(*ds, "CPF"), S(*ds, "NOME"), S(*ds, "INSCRIFEDERALOPER"), S(*ds, "NOMEOPERADORA"), F(*ds, "VALOR")});
  }

  pl::TnControleDIRF controle(_AEmpresa, 0, FAnoBase);
  // The options are set before the loop, where PularRegistro is first asked.
  controle.SetOpcoes(_AOpIrrfDiretor, _AOpIrrfFunc, _AOpIrrfTerc);

  const int anoBase = pl::YearOf(FAnoBase);
  for (cdsRendimento->First(); !cdsRendimento->Eof(); cdsRendimento->Next()) {
    const pl::TnClientDataSet& b = *cdsRendimento;
    const int empresa = I(b, "CODIGOEMPRESA");
    const std::string inscr = S(b, "INSCRFEDERALBENEF");
    const std::string chave = Chave(empresa, inscr);
    T13 decimo;
    if (auto it = d.decimo.find(chave); it != d.decimo.end()) decimo = it->second;
    // These totals only decide whether the beneficiary is skipped. With 40000 of income and 3000
    // in month 13 the control sees 43000, while the statement still shows 40000, taken from the
    // row itself.
    const double rendimento = decimo.valor13 + F(b, "VALORRENDIMENTO");
    const double retido = decimo.retido + F(b, "VALORRETIDO");
    const double isentos = F(b, "APOSENTADORIA") + F(b, "DIARIAS") + F(b, "INVALIDEZ") + F(b, "LUCRODIVID1996") +
                           F(b, "VLRPAGOSOCIOPQEMP") + F(b, "INDENIZACAO") + F(b, "OUTROSRENDISENTO") +
                           F(b, "VALOR13") + F(b, "VALOROUTROS") + F(b, "JUROSCAPITALPROPRIO");
    // Skipped before a document or file name is made, so a skipped beneficiary neither takes a
    // name nor counts.
    if (controle.PularRegistro(empresa, I(b, "TIPOINSCRBENEF"), inscr, rendimento, retido, isentos)) continue;

    const std::string nomeBenef = S(b, "NOMEBENEF");
    pl::TnXMLDocument doc;
    auto raiz = informe_rendimentos::NovoDocumentoInformeRendimentos(doc);

    // header
    auto h = raiz.GetHeader();
    h.SetCpfCnpjFontePagadora(FormatarInscricao(S(b, "INSCRFEDERAL")));
    h.SetNomeFontePagadora(FormatarNome(S(b, "NOMEESTAB"), 60));
    h.SetCpfBeneficiario(FormatarInscricao(inscr));
    h.SetNomeBeneficiario(FormatarNome(nomeBenef, 60));
    const pl::TDateTime anoLinha = b.FieldByName("ANOBASE")->AsDateTime();
    // The exercise is the year after the calendar year: a base year of 2023 gives calendar 2023
    // and exercise 2024.
    h.SetAnoExercicio(pl::YearOf(anoLinha) + 1);
    h.SetAnoCalendario(pl::YearOf(anoLinha));

    // taxable income
    auto trib = raiz.GetListaRendimentosTributaveisRecebidosPessoaJuridica().Add();
    trib.SetTotalRendimentoInclusiveFerias(FormatarValor(F(b, "VALORRENDIMENTO")));
    trib.SetContribuicaoPrevidenciariaOficial(FormatarValor(F(b, "PREVIDENCIAOFICIAL")));
    trib.SetImpostoRetidoFonte(FormatarValor(F(b, "VALORRETIDO")));
    trib.SetDecimoTerceiro(FormatarValor(F(b, "VALOR13")));

    // alimony
    if (auto it = d.pensao.find(chave); it != d.pensao.end() && !it->second.empty()) {
      auto lista = raiz.GetListaPensaoAlimenticia();
      for (const TPensao& p : it->second) {
        auto item = lista.Add();
        item.SetCpfAlimentando(FormatarInscricao(p.cpf));
        item.SetNomeAlimentando(FormatarNome(p.nome));
        item.SetValorPagoPensaoAlimenticia(FormatarValor(p.normal));
        item.SetValorDecimoTerceiroPensaoAlimenticia(FormatarValor(p.v13));
      }
    }

    // exempt income
    if (auto it = d.isentos.find(chave); it != d.isentos.end()) {
      const TIsentos& s = it->second;
      // The values come from two sources: s holds sums of the monthly details without month 13, b
      // the yearly sums of the main row. Type 3 uses the sum that leaves out code 3562, whereas
      // the total given to the control uses the full one. The array order is the order in the
      // file.
      const std::pair<const char*, double> tipos[] = {
          {"1", s.aposent65},         {"2", F(b, "INVALIDEZ")},   {"3", F(b, "LUCRODIVID1996_ISENTA")},
          {"4", F(b, "VLRPAGOSOCIOPQEMP")}, {"5", s.indenizacao}, {"6", s.copa},
          {"7", s.medico},            {"10", s.diarias},          {"11", s.abono}};
      for (const auto& [codigo, valor] : tipos) {
        // A type with nothing to declare gets no item, so a statement may list only types 1 and
        // 10, for instance.
        if (valor <= 0) continue;
        auto item = raiz.GetListaRendimentosIsentosNaoTributaveis().Add();
        item.SetTipoRendimentoIsento(codigo);
        item.SetValorRendimento(FormatarValor(valor));
      }
    }

    // exclusive taxation
    if (F(b, "JUROSCAPITALPROPRIO") > 0) {
      auto item = raiz.GetListaRendimentosSujeitosTributacaoExclusiva().Add();
      item.SetTipoRendimentoTributacaoExclusiva("1");
      item.SetValorRendimento(FormatarValor(F(b, "JUROSCAPITALPROPRIO")));
    }
    if (auto it = d.retencao.find(chave); it != d.retencao.end())
      for (const TRetencao& r : it->second) {
        // The other codes are already in the taxable total, from which the main query removes
        // 3562; this is where that amount is declared instead.
        if (r.codigo != 3562) continue;
        auto item = raiz.GetListaRendimentosSujeitosTributacaoExclusiva().Add();
        item.SetTipoRendimentoTributacaoExclusiva("2");
        item.SetValorRendimento(FormatarValor(r.rendimento));
      }

    // accumulated income
    if (auto it = d.rra.find(chave); it != d.rra.end() && !it->second.empty()) {
      auto lista = raiz.GetListaRendimentosRecebidosAcumuladamente();
      const auto dep = d.rraDepend.find(chave);
      // Also guards the loop over dep below, since dep may be the end iterator and must not be
      // dereferenced then.
      const bool temDependentes = dep != d.rraDepend.end() && !dep->second.empty();
      for (const TRRA& r : it->second) {
        auto item = lista.Add();
        item.SetNumeroProcesso(r.processo);
        item.SetNumeroMeses(r.meses);
        // Two digits, so March is written "03".
        item.SetMesRecebimento(pl::PreencherEsquerda(std::to_string(r.mes), 2, "0"));
        item.SetValorRendimento(FormatarValor(r.rend));
        item.SetDespesaComAcaoJudicial(FormatarValor(r.despesa));
        item.SetContribuicaoPrevidenciariaOficial(FormatarValor(r.prev));
        item.SetImpostoRetidoFonte(FormatarValor(r.imposto));
        item.SetValorRRAMolestiaGrave(FormatarValor(r.molestia));
        // The alimony group is created only when there is at least one payment to put in it.
        if (r.pensao > 0 || temDependentes) {
          auto pensao = item.GetListaPensaoAlimenticiaRRA().Add();
          if (r.pensao > 0) {
            auto p = pensao.Add();
            p.SetCpfAlimentando(FormatarInscricao(r.inscr));
            p.SetNomeAlimentando(FormatarNome(nomeBenef));
            p.SetValorPago(FormatarValor(r.pensao));
          }
          if (temDependentes)
            for (const TRRADepend& x : dep->second) {
              auto p = pensao.Add();
              p.SetCpfAlimentando(FormatarInscricao(x.cpf));
              p.SetNomeAlimentando(FormatarNome(x.nome));
              p.SetValorPago(FormatarValor(x.valor));
            }
        }
      }
    }

    // health-plan statements, saved before the income statement
    if (auto it = d.operadoras.find(chave); it != d.operadoras.end()) {
      const auto pags = d.pagamentos.find(chave);
      // One document per operator, each made afresh, so nothing carries over from one to the next.
      for (const TOperadora& o : it->second) {
        pl::TnXMLDocument docPlano;
        auto plano = informe_plano_saude::NovoDocumentoInformePlanoSaude(docPlano);
        auto hp = plano.GetHeader();
        hp.SetCnpjPlanoSaude(FormatarInscricao(o.inscrOper));
        hp.SetNomePlanoSaude(FormatarNome(o.nomeOper));
        hp.SetCpfBeneficiario(FormatarInscricao(o.inscrBenef));
        hp.SetNomeBeneficiario(FormatarNome(nomeBenef));
        hp.SetAnoExercicio(anoBase + 1);
        hp.SetAnoCalendario(anoBase);
        if (pags != d.pagamentos.end() && !pags->second.empty()) {
          auto lista = plano.GetListaReembolso().Add();
          for (const TPagamentoPlano& p : pags->second) {
            auto item = lista.Add();
            item.SetCpfBeneficiarioReembolso(FormatarInscricao(p.cpf));
            item.SetNomeBeneficiarioReembolso(FormatarNome(p.nome));
            item.SetCpfcnpjPrestadorServico(FormatarInscricao(p.inscrOper));
            item.SetNomePrestadorServico(FormatarNome(p.nomeOper));
            item.SetValorTotalPago(FormatarValor(p.valor));
            item.SetValorReembolsado(FormatarValor(0));
          }
        }
        // The name is read back from the header, so the file carries it as formatted there, while
        // the income statement below uses the name as it came from the table. The suffix is the
        // operator's registration, because a beneficiary with two operators would otherwise ask
        // for the same name twice.
        const std::string nome =
            NomeUnico("InformePlanoSaude_", hp.GetNomeBeneficiario(), FormatarInscricao(o.inscrOper));
        Salvar(docPlano, CaminhoDeclaracao(FDiretorio, nome));
        ++arquivos_;
      }
    }

    // Namesakes are told apart by their registration. The same beneficiary in a second
    // establishment also gets the digits, and in a third the counter "_2".
    const std::string nome = NomeUnico("InformeRendimento_", nomeBenef, FormatarInscricao(inscr));
    Salvar(doc, CaminhoDeclaracao(FDiretorio, nome));
    // Counted after the save. A beneficiary with two operators adds 3 to the files and 1 to the
    // statements.
    ++arquivos_;
    ++informes_;
  }
}

}  // namespace staffdesk
