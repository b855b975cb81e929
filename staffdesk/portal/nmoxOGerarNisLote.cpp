/*
 * Builds the records of a NIS registration file from the database. CarregarDadosNis reads the
 * responsible person, the establishments and the workers into three cursors whose columns are
 * named after the file's fields (C0374_02 is field 0374, sub-sequence 2). ValidarDadosNis then
 * tidies those cursors in place and reports problems, and MontarRegistrosNis turns each filled
 * column into one record and adds the totals. The three must run in that order, as Executar does.
 * A column without a value is a null optional, and for establishments and workers that means no
 * record at all.
 */
#include "staffdesk/portal/nmoxOGerarNisLote.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

using TValor = std::optional<std::string>;

// ValidarDadosNis takes the certificate's issue date apart by position, so the day, month, year
// order must stay.
std::string Data8(pl::TDateTime d) { return pl::FormatDateTime("ddmmyyyy", d); }

// Keeps null apart from empty text: a null column is left out of the file, while an empty one
// still gives a record.
TValor Campo(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FieldByName(nome);
  if (f->IsNull()) return std::nullopt;
  if (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime || f->DataType() == pl::ftTimeStamp)
    return Data8(f->AsDateTime());
  return f->AsString();
}

// Also serves to test for "nothing but zeros": with "0" as the set, "0000" becomes empty while
// "0102" becomes "12".
std::string SemPontuacao(std::string s, const char* tirar = "./-") {
  s.erase(std::remove_if(s.begin(), s.end(), [&](char c) { return std::strchr(tirar, c) != nullptr; }), s.end());
  return s;
}

// A code missing from the table gives null, so the field is left out instead of being sent with an
// unknown value.
TValor Mapear(const TValor& v, const std::map<std::string, std::string>& m) {
  if (!v) return std::nullopt;
  const auto it = m.find(pl::Trim(*v));
  return it == m.end() ? std::nullopt : TValor(it->second);
}

// The value is evaluated even when the condition is false, so the expression passed must be valid
// for a null column too; this is why callers use value_or there.
TValor Se(bool c, const TValor& v) { return c ? v : std::nullopt; }

std::string Zeros(const std::string& s, int largura) { return pl::PreencherEsquerda(s, largura, "0"); }

// The digits of a RAIS municipality code as the file takes it (characters
// 1-2 and 3-9, optionally with a "/" between them).
TValor Rais(const TValor& v, bool barra) {
  if (!v) return std::nullopt;
  const std::string r = v->substr(0, 10);
  // With "351234567" this gives "351234567", or "35/1234567" with the bar. The size test keeps
  // substr from throwing on a one-character or empty code.
  return r.substr(0, 2) + (barra ? "/" : "") + (r.size() > 2 ? r.substr(2, 7) : "");
}

// The worker columns of the file, in file order (the certificate kinds
// interleaved by sub-sequence).
const std::vector<std::string>& ColunasTrabalhador() {
  // The order here decides the order and the sequence numbers of a worker's records. Because the
  // sub-sequence is the outer loop, the certificate part runs C0374_00, C0375_00, C0866_00,
  // C0376_00, C0374_01 and so on.
  static const std::vector<std::string> c = [] {
    std::vector<std::string> r = {"C0902_00", "C0419_00", "C0195_00", "C0197_00", "C0200_00", "C0199_00",
                                  "C0390_00", "C0201_00", "C0206_00", "C0008_00", "C0389_00", "C0386_00",
                                  "C0386_01", "C0387_00", "C0370_00", "C0371_00", "C0371_01", "C0371_02",
                                  "C0372_00", "C0372_01", "C0372_02", "C0372_03", "C0372_04", "C0373_00",
                                  "C0373_01", "C0373_02", "C0373_03"};
    for (int sub = 0; sub <= 7; ++sub)
      for (const char* k : {"0374", "0375", "0866", "0376"}) r.push_back(std::string("C") + k + "_0" + std::to_string(sub));
    for (const char* n : {"C0377_00", "C0377_01", "C0377_02", "C0377_03", "C0377_04", "C0377_05", "C0391_00",
                          "C0401_00", "C0815_00", "C0416_00", "C0416_01", "C0416_02", "C0416_03", "C0809_00",
                          "C0809_01", "C0809_02", "C0810_00", "C0911_00", "C0911_01", "C0911_02", "C0911_03",
                          "C0911_04", "C0911_05", "C0911_06", "C0911_07", "C0911_08", "C0938_00", "C0938_01",
                          "C0292_00", "C0292_01", "C0292_02"})
      r.push_back(n);
    return r;
  }();
  return c;
}

const char* const kCertCampos[] = {"CERTCIVILEMISSAO", "CERTCIVILTERMO",       "CERTCIVILLIVRO", "CERTCIVILFOLHA",
                                   "CERTCIVILCARTORIO", "CERTCIVILSIGLAESTADO", "CERTCIVILMUNIC"};
// Runs parallel to kCodigosCert, and the index is also the value of CERTCIVILTIPO: type 2 is field
// 0866 with code 95. Entries must be moved or added in both arrays together.
const char* const kTiposCert[] = {"0374", "0375", "0866", "0376"};
const char* const kCodigosCert[] = {"91", "92", "95", "98"};

}  // namespace

// Looks names up without regard to case. The map is rebuilt when its size differs from Colunas, so
// the names must be unique, and renaming a column in place, with the count unchanged, would go
// unnoticed.
int TmoxOGerarNisLote::TCursor::Indice(const std::string& nome) const {
  if (indices_.size() != Colunas.size()) {
    indices_.clear();
    for (std::size_t i = 0; i < Colunas.size(); ++i) indices_.emplace(pl::UpperCase(Colunas[i]), static_cast<int>(i));
  }
  const auto it = indices_.find(pl::UpperCase(nome));
  if (it == indices_.end()) throw pl::Exception("Coluna não encontrada: " + nome);
  return it->second;
}

// "C0374_02" gives {"0374", 2}. A name without "_" or with a suffix that is not a number gets
// sub-sequence 0; shorter codes are filled with zeros on the right and longer ones cut to four
// digits.
std::pair<std::string, int> CodigoCampoNis(const std::string& coluna) {
  const auto p = coluna.find('_');
  std::string codigo = pl::LimparStrToInteger(coluna.substr(0, p), "0");
  codigo = codigo.size() > 4 ? codigo.substr(0, 4) : pl::PreencherDireita(codigo, 4, "0");
  int sub = 0;
  if (p != std::string::npos && !pl::TryStrToInt(coluna.substr(p + 1), sub)) sub = 0;
  return {codigo, sub};
}

// The widths add up to 280. PreencherEstruturaNis finds the fields by these names, so a rename has
// to be made in both.
void CriarEstruturaNis(pl::TRecord& r) {
  r.CreateFieldToNumeric("Ordem", 11);
  r.CreateFieldToNumeric("CodigoOrdem", 18);
  r.CreateFieldToNumeric("NIS", 11);
  r.CreateFieldToNumeric("TipoRegLog", 2);
  r.CreateFieldToNumeric("Seq", 3);
  r.CreateFieldToNumeric("CodCampo", 4);
  r.CreateFieldToNumeric("SeqCampo", 2);
  r.CreateFieldToNumeric("FlagCampo", 2);
  r.CreateFieldToString("ConteudoCampo", 180);
  r.CreateFieldToString("Filler", 32);
  r.CreateFieldToString("NISAtivo", 11);
  r.CreateFieldToNumeric("Retorno", 4);
}

// Writes one record into the structure made by CriarEstruturaNis. The record's Filler text goes to
// the field FlagCampo; the field Filler is not set here and keeps what ClearFields leaves in it.
void PreencherEstruturaNis(pl::TRecord& r, const TRegistroNis& e, int ordem) {
  auto inteiro = [](const std::string& s) -> std::int64_t {
    const std::string d = pl::LimparStrToInteger(s, "0");
    // Eighteen digits fit in 64 bits, nineteen may not, so a longer text is cut instead of making
    // stoll throw.
    return std::stoll(d.substr(0, 18));
  };
  r.ClearFields();
  r.FieldByName("Ordem")->SetAsInteger(ordem);
  r.FieldByName("CodigoOrdem")->SetAsInteger(e.CodigoOrigem);
  r.FieldByName("NIS")->SetAsInteger(inteiro(e.NIS));
  r.FieldByName("TipoRegLog")->SetAsInteger(e.TipoRegLog);
  r.FieldByName("Seq")->SetAsInteger(e.SeqReqLog);
  r.FieldByName("CodCampo")->SetAsInteger(inteiro(e.CodigoCampo));
  r.FieldByName("SeqCampo")->SetAsInteger(e.SeqCampo);
  std::string conteudo = pl::UpperCase(e.ConteudoCampo);
  // Turns the marker ValidarDadosNis sets for a missing address complement into 15 blanks, the
  // width a real complement is padded to. The comparison comes after UpperCase, and
  // MontarRegistrosNis has already removed accents, so the marker must be a text that both leave
  // unchanged.
  if (conteudo == kComplementoVazioNis) conteudo = std::string(15, ' ');
  r.FieldByName("ConteudoCampo")->SetAsString(conteudo);
  r.FieldByName("FlagCampo")->SetAsInteger(inteiro(e.Filler));
  r.FieldByName("NISAtivo")->SetAsString(e.NisAtivo);
  r.FieldByName("Retorno")->SetAsInteger(e.Retorno);
}

// The same name is written into the file's C0908_00 record, so the file has to be saved under what
// this returns.
std::string NomeArquivoNis(pl::TDateTime dataRemessa, const std::string& versao) {
  if (pl::ModoTeste()) return "CADASTRONIS.D.S";
  return "CADASTRONIS.D" + pl::FormatDateTime("yymmdd", dataRemessa) + ".S" + versao;
}

// The first date decides in CarregarDadosNis whether book and page are sent, the second in
// ValidarDadosNis whether they are required. They have to move together: with a later second date,
// a certificate issued between the two would be refused for lacking fields the loading step left
// out.
TmoxOGerarNisLote::TmoxOGerarNisLote()
    : dataEmissaoCert_(pl::EncodeDate(2010, 1, 1)), dataLivroCert_(pl::EncodeDate(2010, 1, 1)) {}

TmoxOGerarNisLote::~TmoxOGerarNisLote() = default;

void TmoxOGerarNisLote::Progredir(const std::string& titulo, const std::string& texto) {
  if (Progresso) Progresso->ConfigurarProgressoTotal(1, titulo + " - " + texto);
}

// An error found in validation does not stop the building of the records; it is kept in teveErro_
// and, when Avisos is set, in its list.
void TmoxOGerarNisLote::Executar() {
  CarregarDadosNis();
  ValidarDadosNis();
  MontarRegistrosNis();
}

// Fills the three cursors afresh, so a second run does not see rows of the first. The complete
// layout keeps the responsible person apart from the establishments; the short one leaves
// contador_ empty and puts those same fields on each establishment.
void TmoxOGerarNisLote::CarregarDadosNis() {
  const std::string data = Data8(DataRemessa);
  contador_ = {};
  if (GerarArqCompleto()) {
    Progredir("Carregando Pessoa Responsável pelo Arquivo", "Aguarde...");
    // The values pushed below follow this order by position, and MontarRegistrosNis reads the name
    // at index 2 for its progress text.
    contador_.Colunas = {"C0900_00", "C0829_00", "C0313_00", "C0413_00", "C0903_00", "C0913_00"};
    auto ds = pl::ExecutarSQL("SELECT C.INSCRFEDERAL, C.NOMECONT FROM CONTADOR C WHERE C.CODIGOCONT = :PCODIGO",
                              pl::Variant(CodigoPessoaResp));
    for (ds->First(); !ds->Eof(); ds->Next())
      contador_.Linhas.push_back({{std::string("C"),
                                   Campo(*ds, "INSCRFEDERAL") ? TValor(SemPontuacao(*Campo(*ds, "INSCRFEDERAL"), "./-"))
                                                              : std::nullopt,
                                   Campo(*ds, "NOMECONT"), TipoRemessa, data, std::string("0003")}});
  }

  Progredir("Carregando dados da Empresa", "Aguarde...");
  empresas_ = {};
  {
    std::string onde = pl::FilterInterval("E.CODIGOEMPRESA", pl::Trim(CodigoEmpresas), pl::tiNumeric, 0, false);
    // The last argument tells whether a company filter comes before this one, so the two join into
    // one condition. If both are empty the WHERE is dropped and every establishment is read.
    const std::string estab = pl::FilterInterval("E.CODIGOESTAB", pl::Trim(CodigoEstabs), pl::tiNumeric, 0, !onde.empty());
    onde += estab;
    auto ds = pl::ExecutarSQL("SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, E.TIPOINSCR, E.INSCRFEDERAL, E.NOMEESTAB FROM ESTAB E" +
                              (onde.empty() ? std::string() : " WHERE " + onde));
    // MontarRegistrosNis relies on positions in both layouts: the two keys at 0 and 1, the fields
    // from 2 on, and the establishment's name at 4. A new column must not shift these.
    empresas_.Colunas = GerarArqCompleto()
                            ? std::vector<std::string>{"CODIGOEMPRESA", "CODIGOESTAB", "C0378_00", "C0379_00", "C0104_00"}
                            : std::vector<std::string>{"CODIGOEMPRESA", "CODIGOESTAB", "C0900_00", "C0829_00",
                                                       "C0313_00",      "C0413_00",    "C0903_00", "C0913_00"};
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const TValor inscr = Campo(*ds, "INSCRFEDERAL") ? TValor(SemPontuacao(*Campo(*ds, "INSCRFEDERAL"))) : std::nullopt;
      const int tipo = ds->FieldByName("TIPOINSCR")->AsInteger();
      TLinha l{{Campo(*ds, "CODIGOEMPRESA"), Campo(*ds, "CODIGOESTAB")}};
      if (GerarArqCompleto()) {
        // The inscription goes to one of two columns by its type, 2 or 3, and the other stays
        // null. With any other type both are null and the establishment is written without an
        // inscription.
        l.Valores.push_back(Se(tipo == 2, inscr));
        l.Valores.push_back(Se(tipo == 3, inscr));
        l.Valores.push_back(Campo(*ds, "NOMEESTAB"));
      } else {
        for (const TValor& v : {TValor("C"), inscr, Campo(*ds, "NOMEESTAB"), TValor(TipoRemessa), TValor(data),
                                TValor("0013")})
          l.Valores.push_back(v);
      }
      empresas_.Linhas.push_back(std::move(l));
    }
  }

  Progredir("Carregando dados dos funcionários", "Aguarde...");
  std::string inscrContato;
  {
    auto c = pl::ExecutarSQL("SELECT INSCRFEDERAL FROM CONTADOR WHERE CODIGOCONT = :PCODIGOCONT",
                             pl::Variant(CodigoPessoaContador));
    if (!c->Eof() && !c->Fields(0)->IsNull()) inscrContato = SemPontuacao(c->Fields(0)->AsString(), "./-");
  }
  // These conditions are appended after the admission period in the query, so each has to bring
  // its own AND. A GerarCadastroNis other than "0" or "1" takes workers with and without a NIS.
  std::string filtros = pl::FilterInterval("FC.CODIGOEMPRESA", CodigoEmpresas) +
                        pl::FilterInterval("FL.CODIGOESTAB", CodigoEstabs) +
                        pl::FilterInterval("FC.CODIGOFUNCCONTR", CodigoFuncContr) +
                        pl::FilterInterval("FC.CODIGOTIPOCONTR", CodigoTipoContrato);
  // PISFUNC holds the digits: "000.00000.00.0" (no NIS) is stored as eleven zeros.
  if (GerarCadastroNis == "0") filtros += " AND FP.PISFUNC = '00000000000' ";
  if (GerarCadastroNis == "1") filtros += " AND FP.PISFUNC <> '00000000000' ";
  // %A is replaced by the table alias and %S by the sex. The MIN picks a single dependant, since
  // two matching rows would double the worker in the result.
  const std::string dependente =
      " ON %A.CODIGOEMPRESA = FC.CODIGOEMPRESA AND %A.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND %A.CODIGODEPEND = "
      "(SELECT MIN(D2.CODIGODEPEND) FROM DEPENDENTE D2 WHERE D2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "D2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND D2.PARENTESCO = 3 AND D2.SEXO = '%S')";
  auto dep = [&](const char* alias, const char* sexo) {
    return pl::StringReplace(pl::StringReplace(dependente, "%A", alias), "%S", sexo);
  };
  // The worker belongs to the establishment of the latest transfer up to DataFinal, while the work
  // card is the latest one whatever its date. The mother and the birth municipality are plain
  // joins, so they must exist for the worker to be loaded; a missing father only leaves nulls. The
  // three dates at the end follow the order in which the parameters appear in the text: local,
  // initial, final.
  auto ds = pl::ExecutarSQL(
      "SELECT TC.CATEGORIA AS TIPOCONTRATO, FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FC.DATAADM, "
      "FP.NOMEFUNC, FP.DATANASC, MAE.NOMEDEPEND AS NOMEMAE, PAI.NOMEDEPEND AS NOMEPAI, PAI.CODIGODEPEND AS CODPAI, "
      "FP.NACIONALIDADE, MN.CODIGORAIS AS RAISNASC, FP.SEXO, FP.RACACOR, FP.GRAUINSTR, FP.ESTADOCIVIL, "
      "PO.CODIGOPAISNIS AS PAISORIGEMNIS, FP.CPFFUNC, FP.TITELEIT, FP.ZONATITELEIT, FP.SECAOTITELEIT, FP.NUMERORG, "
      "FP.COMPLRG, FP.SIGLAESTADORG, FP.EMISSRG, FP.CODIGOORGAOEMISSORRG, CT.NUMEROCTPS, CT.SERIECTPS, "
      "CT.SIGLAESTADOCTPS, CT.EXPEDCTPS, FP.CERTCIVILTIPO, FP.CERTCIVILEMISSAO, FP.CERTCIVILTERMO, FP.CERTCIVILLIVRO, "
      "FP.CERTCIVILFOLHA, FP.CERTCIVILCARTORIO, FP.CERTCIVILSIGLAESTADO, FP.CERTCIVILMUNIC, MC.CODIGORAIS AS RAISCERT, "
      "FP.PASSAPNUMERO, FP.PASSAPSIGLAESTADO, FP.PASSAPEMISSAO, FP.CODIGOORGAOEMISSORPASPORT, FP.PASSAPVALIDADE, "
      "PP.CODIGOPAISNIS AS PAISPASSAPNIS, FP.DATACHEGADA, FP.PORTNATNUMERO, FP.DATANATURAL, FP.RICNUMERO, "
      "FP.CODIGOORGAOEMISSORRIC, MR.CODIGORAIS AS RAISRIC, FP.RICDATAEXPED, FP.DDDFONE, FP.NUMEROFONE, FP.ENDERELETR, "
      "FP.CEP, TF.SIGLA AS LOGRFUNC, FP.ENDERECO, FP.NUMEROENDER, FP.COMPLENDER, FP.BAIRRO, MF.CODIGORAIS AS "
      "RAISFUNC, E.CEPENDERESTAB, TE.SIGLA AS LOGRESTAB, E.ENDERESTAB, E.NUMENDERESTAB, E.COMPLENDERESTAB, "
      "E.BAIRROENDERESTAB, ME.CODIGORAIS AS RAISESTAB, E.TIPOINSCR AS TIPOINSCRESTAB, E.INSCRFEDERAL AS INSCRESTAB, "
      "E.CAIXAPOSTAL, E.CEPCAIXAPOSTAL "
      "FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
      "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE F2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "F2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND F2.DATATRANSF <= :PDATALOCAL) "
      "LEFT JOIN FUNCCTPS CT ON CT.CODIGOEMPRESA = FC.CODIGOEMPRESA AND CT.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND "
      "CT.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM FUNCCTPS C2 WHERE C2.CODIGOEMPRESA = FC.CODIGOEMPRESA AND "
      "C2.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
      "JOIN MUNICIPIO MN ON MN.SIGLAESTADO = FP.SIGLAESTADONASC AND MN.CODIGOMUNIC = FP.CODIGOMUNICNASC "
      "JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB "
      "JOIN DEPENDENTE MAE" + dep("MAE", "2") + " LEFT JOIN DEPENDENTE PAI" + dep("PAI", "1") +
      " LEFT JOIN PAIS PO ON PO.CODIGOPAIS = FP.PAISORIGEM LEFT JOIN PAIS PP ON PP.CODIGOPAIS = FP.PASSAPPAISEMISSAO "
      "LEFT JOIN MUNICIPIO MF ON MF.SIGLAESTADO = FP.SIGLAESTADO AND MF.CODIGOMUNIC = FP.CODIGOMUNIC "
      "LEFT JOIN MUNICIPIO ME ON ME.SIGLAESTADO = E.SIGLAESTADO AND ME.CODIGOMUNIC = E.CODIGOMUNIC "
      "LEFT JOIN MUNICIPIO MC ON MC.SIGLAESTADO = FP.CERTCIVILSIGLAESTADO AND MC.CODIGOMUNIC = FP.CERTCIVILMUNIC "
      "LEFT JOIN MUNICIPIO MR ON MR.SIGLAESTADO = FP.RICSIGLAESTADO AND MR.CODIGOMUNIC = FP.RICMUNIC "
      "LEFT JOIN TIPOLOGRADOURO TF ON TF.CODIGOTIPOLOGR = FP.CODIGOTIPOLOGR "
      "LEFT JOIN TIPOLOGRADOURO TE ON TE.CODIGOTIPOLOGR = E.CODIGOTIPOLOGR "
      "WHERE FC.DATAADM BETWEEN :PDATAINICIAL AND :PDATAFINAL" +
          filtros + " ORDER BY FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(DataFinal), pl::Variant::FromDate(DataInicial),
                      pl::Variant::FromDate(DataFinal)}));

  contratos_ = {};
  // Holds one entry per row of contratos_, matched by index, so a row must not be added or removed
  // in one without the other.
  certConsistente_.clear();
  // The contract number must stay at index 3, where MontarRegistrosNis reads it. The six
  // certificate columns added last must stay last, as it cuts them off by count.
  contratos_.Colunas = {"TIPOCONTRATO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "CERTCIVILEMISSAO",
                        "CERTCIVILTIPO"};
  for (const std::string& c : ColunasTrabalhador()) contratos_.Colunas.push_back(c);
  for (const char* c : {"CERTCIVILTERMO", "CERTCIVILLIVRO", "CERTCIVILFOLHA", "CERTCIVILCARTORIO",
                        "CERTCIVILSIGLAESTADO", "CERTCIVILMUNIC"})
    contratos_.Colunas.push_back(c);
  std::map<std::string, int> pos;
  for (std::size_t i = 0; i < contratos_.Colunas.size(); ++i) pos[contratos_.Colunas[i]] = static_cast<int>(i);

  for (ds->First(); !ds->Eof(); ds->Next()) {
    TLinha l;
    l.Valores.resize(contratos_.Colunas.size());
    // Throws for a name that is not a column, so a mistyped field fails at once instead of
    // vanishing from the file.
    auto set = [&](const std::string& n, TValor v) { l.Valores[static_cast<std::size_t>(pos.at(n))] = std::move(v); };
    auto v = [&](const char* n) { return Campo(*ds, n); };
    const int nac = ds->FieldByName("NACIONALIDADE")->IsNull() ? -1 : ds->FieldByName("NACIONALIDADE")->AsInteger();
    // These three codes share the nationality "0010" and are told apart by C0386_01: 10 gives "1",
    // 15 gives "3", 20 gives "2". Any other code is sent itself, filled to four digits, with "0".
    // ValidarDadosNis chooses the fields it requires by this indicator.
    const bool nacBr = nac == 10 || nac == 15 || nac == 20;
    set("TIPOCONTRATO", v("TIPOCONTRATO"));
    set("CODIGOEMPRESA", v("CODIGOEMPRESA"));
    set("CODIGOESTAB", v("CODIGOESTAB"));
    set("CODIGOFUNCCONTR", v("CODIGOFUNCCONTR"));
    set("CERTCIVILEMISSAO", v("CERTCIVILEMISSAO"));
    set("CERTCIVILTIPO", v("CERTCIVILTIPO"));
    for (const char* c : {"CERTCIVILTERMO", "CERTCIVILLIVRO", "CERTCIVILFOLHA", "CERTCIVILCARTORIO",
                          "CERTCIVILSIGLAESTADO", "CERTCIVILMUNIC"})
      set(c, v(c));
    set("C0902_00", std::string("I"));
    set("C0419_00", inscrContato.empty() ? std::nullopt : TValor(inscrContato));
    set("C0195_00", v("NOMEFUNC"));
    set("C0197_00", v("DATANASC"));
    set("C0200_00", v("NOMEMAE") ? v("NOMEMAE") : TValor("Ignorada"));
    set("C0199_00", v("NOMEPAI") ? v("NOMEPAI") : TValor("Ignorado"));
    set("C0390_00", Se(nacBr, Rais(v("RAISNASC"), false)));
    set("C0201_00", std::string(pl::Trim(v("SEXO").value_or("")) == "1" ? "M" : "F"));
    set("C0206_00", Mapear(v("RACACOR"), {{"1", "05"}, {"2", "01"}, {"4", "02"}, {"6", "04"}, {"8", "03"}, {"9", "01"}}));
    {
      int g = 0;
      // Degrees 1 to 12 are sent with two digits, 7 as "07"; null, text or a number outside the
      // range becomes "00", so this field is present for every worker.
      const bool ok = v("GRAUINSTR") && pl::TryStrToInt(pl::Trim(*v("GRAUINSTR")), g) && g >= 1 && g <= 12;
      set("C0008_00", ok ? Zeros(std::to_string(g), 2) : std::string("00"));
    }
    set("C0389_00", Mapear(v("ESTADOCIVIL"), {{"1", "01"}, {"2", "02"}, {"3", "03"}, {"4", "05"}, {"5", "06"},
                                              {"6", "01"}, {"7", "07"}, {"8", "08"}, {"9", "09"},
                                              {"01", "01"}, {"02", "02"}, {"03", "03"}, {"04", "05"}, {"05", "06"},
                                              {"06", "01"}, {"07", "07"}, {"08", "08"}, {"09", "09"}}));
    set("C0386_00", nac < 0 ? std::nullopt : TValor(nacBr ? std::string("0010") : Zeros(std::to_string(nac), 4)));
    set("C0386_01", std::string(nac == 10 ? "1" : nac == 15 ? "3" : nac == 20 ? "2" : "0"));
    set("C0387_00", Se(nac == 15, v("PAISORIGEMNIS")));
    set("C0370_00", v("CPFFUNC") ? TValor(SemPontuacao(*v("CPFFUNC")).substr(0, 14)) : std::nullopt);
    {
      const std::string t = pl::LimparStrToInteger(SemPontuacao(v("TITELEIT").value_or("")));
      // True for an empty title as well as for one made of zeros. Without it, padding would turn a
      // missing title into thirteen zeros, which would pass as filled.
      const bool vazio = t.find_first_not_of('0') == std::string::npos;
      set("C0371_00", vazio ? std::nullopt : TValor(Zeros(t, 13)));
    }
    set("C0371_01", v("ZONATITELEIT") ? TValor(Zeros(pl::LimparStrToInteger(*v("ZONATITELEIT")), 4)) : std::nullopt);
    set("C0371_02", v("SECAOTITELEIT") ? TValor(Zeros(pl::LimparStrToInteger(*v("SECAOTITELEIT")), 4)) : std::nullopt);
    {
      const std::string rg = v("NUMERORG").value_or("");
      // Used just to decide whether there is a number: "00.000-0" is reduced to nothing and left
      // out, while "10.200-3" is sent as "102003" with its zeros.
      const std::string semZeros = SemPontuacao(SemPontuacao(rg, "./-"), "0");
      set("C0372_00", semZeros.empty() ? std::nullopt : TValor(SemPontuacao(rg, ".-")));
      // With a number present, the complement is sent even when empty, as one blank; otherwise it
      // is filled with blanks on the left to 20 characters.
      if (!pl::Trim(rg).empty()) {
        const std::string compl_ = v("COMPLRG").value_or("");
        set("C0372_01", compl_.empty() ? std::string(" ") : pl::PreencherEsquerda(compl_, 20, " "));
      }
    }
    set("C0372_02", v("SIGLAESTADORG"));
    set("C0372_03", v("EMISSRG"));
    set("C0372_04", v("CODIGOORGAOEMISSORRG"));
    set("C0373_00", v("NUMEROCTPS") ? TValor(Zeros(SemPontuacao(*v("NUMEROCTPS"), ".-"), 7)) : std::nullopt);
    set("C0373_01", v("SERIECTPS") ? TValor(Zeros(SemPontuacao(*v("SERIECTPS"), ".-"), 5)) : std::nullopt);
    set("C0373_02", v("SIGLAESTADOCTPS"));
    set("C0373_03", v("EXPEDCTPS"));
    {
      const TValor tipo = v("CERTCIVILTIPO");
      const std::string t = pl::Trim(tipo.value_or(""));
      // An empty issue date counts as not before the limit, and the certificate then takes the
      // newer form.
      const bool antes = !ds->FieldByName("CERTCIVILEMISSAO")->IsNull() &&
                         ds->FieldByName("CERTCIVILEMISSAO")->AsDateTime() < dataEmissaoCert_;
      const TValor termo = v("CERTCIVILTERMO");
      for (int k = 0; k < 4; ++k) {
        // At most one kind matches, so the columns of the other three stay null. The comparison is
        // between texts: "1" matches, "01" does not.
        if (t != std::to_string(k)) continue;
        const std::string pre = std::string("C") + kTiposCert[k] + "_0";
        const bool e866 = k == 2;
        set(pre + "0", std::string(kCodigosCert[k]));
        set(pre + "1", v("CERTCIVILEMISSAO"));
        if (termo) {
          // A term "1234" becomes "00001234" for kind 0866 or a certificate issued before the
          // limit, and is filled to 32 digits otherwise. Longer terms keep their first characters.
          // The same condition decides below whether book and page are sent.
          const int largura = (e866 || antes) ? 8 : 32;
          set(pre + "2", Zeros(termo->substr(0, static_cast<std::size_t>(largura)), largura));
        }
        set(pre + "3", v("RAISCERT"));
        set(pre + "4", v("CERTCIVILSIGLAESTADO"));
        set(pre + "5", v("CERTCIVILCARTORIO"));
        set(pre + "6", Se(e866 || antes, v("CERTCIVILLIVRO")));
        set(pre + "7", Se(e866 || antes, v("CERTCIVILFOLHA")));
      }
    }
    set("C0377_00", v("PASSAPNUMERO") ? TValor(v("PASSAPNUMERO")->substr(0, 15)) : std::nullopt);
    set("C0377_01", v("PASSAPSIGLAESTADO"));
    set("C0377_02", v("PASSAPEMISSAO"));
    set("C0377_03", v("CODIGOORGAOEMISSORPASPORT"));
    set("C0377_04", v("PASSAPVALIDADE"));
    set("C0377_05", v("PAISPASSAPNIS"));
    set("C0391_00", v("DATACHEGADA"));
    set("C0401_00", Se(nac == 20 && v("PORTNATNUMERO").has_value(),
                       TValor(Zeros(v("PORTNATNUMERO").value_or("").substr(0, 10), 16))));
    set("C0815_00", Se(nac == 20, v("DATANATURAL")));
    set("C0416_00", v("RICNUMERO") ? TValor(SemPontuacao(v("RICNUMERO")->substr(0, 10), ".")) : std::nullopt);
    set("C0416_01", v("CODIGOORGAOEMISSORRIC"));
    set("C0416_02", Rais(v("RAISRIC"), true));
    set("C0416_03", v("RICDATAEXPED"));
    set("C0809_00", v("DDDFONE"));
    set("C0809_01", v("NUMEROFONE"));
    set("C0809_02", Se(v("DDDFONE").has_value() && !pl::Trim(*v("DDDFONE")).empty(), TValor("1")));
    set("C0810_00", v("ENDERELETR"));
    // The whole address comes from one side: the worker's for type 1, the establishment's for any
    // other, so the parts of the two are not mixed.
    const bool residencial = TipoEndereco == 1;
    const TValor cep = residencial ? v("CEP") : v("CEPENDERESTAB");
    set("C0911_00", cep ? TValor(SemPontuacao(*cep, ".-")) : std::nullopt);
    set("C0911_01", std::to_string(TipoEndereco));
    set("C0911_02", residencial ? v("LOGRFUNC") : (v("LOGRESTAB") ? v("LOGRESTAB") : TValor("O")));
    set("C0911_03", residencial ? v("ENDERECO") : v("ENDERESTAB"));
    set("C0911_04", std::string("Num"));
    set("C0911_05", residencial ? v("NUMEROENDER") : v("NUMENDERESTAB"));
    {
      // The padding goes on the left, to 15 characters. An empty complement stays null here and
      // gets its marker in ValidarDadosNis.
      const TValor c = residencial ? v("COMPLENDER") : v("COMPLENDERESTAB");
      set("C0911_06", c && !c->empty() ? TValor(pl::PreencherEsquerda(*c, 15, " ")) : std::nullopt);
    }
    set("C0911_07", residencial ? v("BAIRRO") : v("BAIRROENDERESTAB"));
    set("C0911_08", Rais(residencial ? v("RAISFUNC") : v("RAISESTAB"), false));
    // The establishment's postal box goes with the commercial address only.
    {
      const TValor caixa = v("CAIXAPOSTAL"), cepCaixa = v("CEPCAIXAPOSTAL");
      set("C0938_00", !residencial && caixa ? TValor(SemPontuacao(*caixa, ".-")) : std::nullopt);
      set("C0938_01", !residencial && cepCaixa ? TValor(SemPontuacao(*cepCaixa, ".-")) : std::nullopt);
    }
    {
      // The inscription has to fill 14 characters, so type 3 gets "00" in front: twelve digits
      // become fourteen.
      const int ti = ds->FieldByName("TIPOINSCRESTAB")->AsInteger();
      set("C0292_00", ti == 2 ? TValor("59") : ti == 3 ? TValor("60") : std::nullopt);
      const TValor inscr = v("INSCRESTAB");
      set("C0292_01", inscr ? TValor(((ti == 3 ? "00" : "") + SemPontuacao(*inscr)).substr(0, 14)) : std::nullopt);
    }
    set("C0292_02", v("DATAADM"));
    {
      // The certificate as stored: type and the seven columns all filled, or all empty.
      int cheios = 0;
      for (const char* n : kCertCampos)
        if (v(n) && !v(n)->empty()) ++cheios;
      const bool tipoCheio = v("CERTCIVILTIPO") && !pl::Trim(*v("CERTCIVILTIPO")).empty();
      // Has to be noted now, because ValidarDadosNis clears the type of an incomplete certificate
      // and could no longer tell it from one that was empty all along.
      certConsistente_.push_back((tipoCheio && cheios == 7) || (!tipoCheio && cheios == 0));
    }
    contratos_.Linhas.push_back(std::move(l));
  }
}

// Works on each worker in two stages: first the values are cleaned, which may turn them to null,
// then the checks look at the result. Moving a check before the cleaning would let zeros or stray
// characters count as filled. A worker with errors stays in the cursor.
void TmoxOGerarNisLote::ValidarDadosNis() {
  // Keeps the digits and fills them with zeros on the left, "11" becoming "011" at width 3. A
  // value without digits becomes null, so it is neither written nor taken as filled by the checks.
  auto limpar = [](TCursor& c, TLinha& l, const char* nome, int largura) {
    TValor& v = l.Valores[static_cast<std::size_t>(c.Indice(nome))];
    if (!v) return;
    v = pl::LimparStrToInteger(*v);
    if (v->empty()) {
      v.reset();
      return;
    }
    v = Zeros(*v, largura);
  };
  for (TLinha& l : empresas_.Linhas) {
    // The short layout does not have these two columns, and Indice would throw on them.
    if (GerarArqCompleto()) {
      limpar(empresas_, l, "C0378_00", 14);
      limpar(empresas_, l, "C0379_00", 12);
    }
  }
  for (TLinha& l : contador_.Linhas) limpar(contador_, l, "C0829_00", 14);
  teveErro_ = false;
  TCursor& c = contratos_;
  for (std::size_t linha = 0; linha < c.Linhas.size(); ++linha) {
    TLinha& l = c.Linhas[linha];
    // Gives the stored value itself, not a copy, so a reset or an assignment through it changes
    // what MontarRegistrosNis writes.
    auto ref = [&](const std::string& n) -> TValor& { return l.Valores[static_cast<std::size_t>(c.Indice(n))]; };
    // Zeros here mean no value: a term "0", padded to "00000000" when it was loaded, becomes null
    // again. This has to precede the tests below that look for missing certificate fields.
    for (const char* n : {"C0374_01", "C0374_02", "C0375_01", "C0375_02", "C0376_01", "C0376_02", "C0866_01", "C0866_02"})
      if (ref(n) && SemPontuacao(*ref(n), "0").empty()) ref(n).reset();
    // Keeps the complement in the file even when the worker has none; PreencherEstruturaNis later
    // writes the marker as blanks.
    if (!ref("C0911_06")) ref("C0911_06") = kComplementoVazioNis;
    auto requisitosFaltam = [&] {
      for (const char* n : kCertCampos)
        if (!ref(n) || ref(n)->empty()) return true;
      return false;
    };
    // A certificate counts only as a whole: if one of its seven stored fields is null or empty,
    // the type is dropped, and with it the code of each kind in the next step.
    if (ref("CERTCIVILTIPO") && requisitosFaltam()) ref("CERTCIVILTIPO").reset();
    if (!ref("CERTCIVILTIPO"))
      for (const char* k : kTiposCert) ref(std::string("C") + k + "_00").reset();
    for (const char* k : kTiposCert) {
      bool todos = true;
      for (int s = 1; s <= 7; ++s)
        if (ref(std::string("C") + k + "_0" + std::to_string(s))) todos = false;
      // A kind's code is not sent on its own when all seven of its other fields are null.
      if (todos) ref(std::string("C") + k + "_00").reset();
    }
    limpar(c, l, "C0386_01", 1);
    limpar(c, l, "C0809_00", 3);
    limpar(c, l, "C0809_01", 9);
    limpar(c, l, "C0371_00", 13);
    limpar(c, l, "C0371_01", 4);
    limpar(c, l, "C0371_02", 4);
    limpar(c, l, "C0377_05", 4);

    const int empresa = std::stoi(ref("CODIGOEMPRESA").value_or("0"));
    const int contrato = std::stoi(ref("CODIGOFUNCCONTR").value_or("0"));
    // The error is remembered even when no list was given, so teveErro_ can be relied on without
    // Avisos.
    auto erro = [&](const char* m) {
      if (Avisos) Avisos->AddErro(m, empresa, contrato);
      teveErro_ = true;
    };
    auto aviso = [&](const char* m) {
      if (Avisos) Avisos->AddAviso(m, empresa, contrato);
    };
    auto nulo = [&](const char* n) { return !ref(n); };
    for (int k = 0; k < 4; ++k) {
      const std::string pre = std::string("C") + kTiposCert[k] + "_0";
      // The municipality in "_03" comes from a lookup, so it can be missing although the stored
      // certificate has one filled in. One notice per worker is enough, hence the break.
      if (ref(pre + "0") && *ref(pre + "0") == kCodigosCert[k] && (!ref(pre + "3") || !ref(pre + "4") || !ref(pre + "5"))) {
        aviso("Recomendamos a conferência dos campos Cartório/UF/Município da Certidão Civil");
        break;
      }
    }
    {
      std::int64_t cpf = 0;
      const std::string d = pl::LimparStrToInteger(ref("C0370_00").value_or(""), "0");
      cpf = std::stoll(d.substr(0, 18));
      // The number is tested as well as the text, since "000.000.000-00" is filled but worth zero.
      if (nulo("C0370_00") || cpf == 0) erro("Problema com CPF");
    }
    int categoria = 0;
    pl::TryStrToInt(ref("TIPOCONTRATO").value_or(""), categoria);
    // These categories are spared the work card and identity card checks below; the other checks
    // still apply to them.
    const bool semDocs = categoria == 4 || categoria == 8 || categoria == 11;
    if (!semDocs && (nulo("C0373_00") || nulo("C0373_01") || nulo("C0373_02") || nulo("C0373_03")))
      erro("Problema com CTPS Nº/Serie/Expedição/UF");
    {
      int emissao = 0;
      const bool emissaoOk = ref("C0372_03") && pl::TryStrToInt(*ref("C0372_03"), emissao) && emissao != 0;
      const bool ausente = nulo("C0372_00") && nulo("C0372_02") && !emissaoOk && nulo("C0372_04");
      // All or nothing: four missing parts pass, while a number without its state, date or issuer
      // is an error. A date that reads as zero counts as missing.
      if (!semDocs && !ausente && (nulo("C0372_00") || nulo("C0372_02") || !emissaoOk || nulo("C0372_04")))
        erro("Problema com RG/Emissão/Órgão Emissor");
    }
    if (!(nulo("C0371_00") && nulo("C0371_01") && nulo("C0371_02")) &&
        (nulo("C0371_00") || nulo("C0371_01") || nulo("C0371_02")))
      erro("Problema com Título de Eleitor/Zona/Seção");
    {
      int cheios = 0;
      for (const char* n : {"C0377_00", "C0377_01", "C0377_02", "C0377_03", "C0377_04", "C0377_05"})
        if (!nulo(n)) ++cheios;
      // The passport is either absent or complete; four of the six fields filled, for instance, is
      // an error.
      if (cheios != 0 && cheios != 6) erro("Problema com Passaporte");
    }
    const std::string ind = ref("C0386_01").value_or("");
    if (ind == "2" && nulo("C0815_00")) erro("Problema com Data Naturalização");
    if (ind == "0" && nulo("C0391_00")) erro("Problema com Data Chegada");
    if (ind == "1" && nulo("C0390_00")) erro("Problema com UF Município");
    if (ind == "2" && pl::Trim(ref("C0401_00").value_or("")).empty())
      erro("Problema com Número da Portaria para Naturalizados Brasileiros");
    if (ind == "3" && nulo("C0387_00")) erro("Problema com País de Origem");
    // The two differ when exactly one is missing; a worker with neither area code nor telephone
    // passes.
    if (nulo("C0809_00") != nulo("C0809_01")) erro("Problema com DDD e Telefone");
    // Street number and complement are not required here.
    if (nulo("C0911_00") || nulo("C0911_02") || nulo("C0911_03") || nulo("C0911_07") || nulo("C0911_08"))
      erro("Problema com Endereço");
    if (nulo("CERTCIVILTIPO")) {
      // Reached with the type cleared or never filled. A certificate that was empty from the start
      // passes silently; a partly filled one gets the notice.
      if (!certConsistente_[linha])
        aviso("Campo Tipo Certidão Civil não preenchido. Mesmo os demais campos da Certidão Civil estando "
              "preenchidos, não serão gerados.");
    } else {
      // CERTCIVILEMISSAO is held as ddmmyyyy.
      const std::string e = *ref("CERTCIVILEMISSAO");
      // The date can be read without a test here, because the type survives only when all seven
      // certificate fields are filled.
      int d = 0, m = 0, a = 0;
      pl::TryStrToInt(e.substr(0, 2), d), pl::TryStrToInt(e.substr(2, 2), m), pl::TryStrToInt(e.substr(4, 4), a);
      pl::TDateTime emissao = 0;
      pl::TryEncodeDate(a, m, d, emissao);
      // Before the limit date the term, book and page are all required, from that date on just the
      // term, matching what CarregarDadosNis sends. Kind 0866 is left to the check after this
      // block, as its book and page are required at any date.
      for (const char* k : {"0374", "0375", "0376"}) {
        const std::string pre = std::string("C") + k + "_0";
        if (!ref(pre + "0")) continue;
        const bool falta = emissao < dataLivroCert_ ? (!ref(pre + "2") || !ref(pre + "6") || !ref(pre + "7"))
                                                   : !ref(pre + "2");
        if (falta) erro("Problema com Tipo Certidão Civil/Termo/Livro/Folha");
      }
    }
    if (ref("C0866_00") && *ref("C0866_00") == "95" && (nulo("C0866_02") || nulo("C0866_06") || nulo("C0866_07")))
      erro("Problema com Tipo Certidão Civil/Termo/Livro/Folha");
  }
}

// Produces the records in file order: the responsible person (complete layout), then each
// establishment followed by its workers and its own totals, then the totals of the file. The
// counts are taken from registros_ as it grows, so a record added later or out of place would make
// them wrong.
void TmoxOGerarNisLote::MontarRegistrosNis() {
  registros_.clear();
  // Keyed by company and contract, since a contract number alone may repeat in another company. An
  // empty PISFUNC is filled up to eleven zeros, the same value used for a worker not found here.
  std::map<std::pair<int, int>, std::string> pis;
  {
    auto ds = pl::ExecutarSQL(
        "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.PISFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
        "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
        (CodigoEmpresas.empty() ? std::string() : " WHERE " + pl::FilterInterval("FC.CODIGOEMPRESA", CodigoEmpresas, pl::tiNumeric, 0, false)) +
        " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR");
    for (ds->First(); !ds->Eof(); ds->Next())
      pis[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] =
          pl::PreencherDireita(pl::LimparStrToInteger(ds->Fields(2)->AsString()), 11, "0");
  }
  const std::string zeros(11, '0'), noves(11, '9');
  auto entrada = [&](const std::string& coluna, const std::string& conteudo, int tipo, int seq, const std::string& nis,
                     const std::string& nisAtivo) {
    TRegistroNis r;
    r.NIS = nis;
    r.TipoRegLog = tipo;
    r.SeqReqLog = seq;
    // Splits the column name into the field code and sub-sequence of the record, so the column
    // names chosen in CarregarDadosNis are what the file ends up with.
    std::tie(r.CodigoCampo, r.SeqCampo) = CodigoCampoNis(coluna);
    r.ConteudoCampo = pl::LimparAcentuacao(conteudo);
    r.NisAtivo = nisAtivo;
    registros_.push_back(std::move(r));
  };
  if (GerarArqCompleto() && !contador_.Linhas.empty()) {
    const TLinha& l = contador_.Linhas.front();
    Progredir("Pessoa responsável " + l.Valores[2].value_or(""), "Aguarde... Processando Informação");
    // Unlike the loops further down, this one writes missing values too, as empty content, so the
    // sequence equals the column's position.
    for (std::size_t i = 0; i < contador_.Colunas.size(); ++i)
      entrada(contador_.Colunas[i], l.Valores[i].value_or(""), 0, static_cast<int>(i), zeros, zeros);
  }
  qtdeEmpresas_ = 0;
  const int iEmp = contratos_.Indice("CODIGOEMPRESA"), iEst = contratos_.Indice("CODIGOESTAB");
  // The number must match the list of columns added last in CarregarDadosNis; with one more column
  // there, a raw certificate field would be written as a record.
  const std::size_t ultimaColuna = contratos_.Colunas.size() - 6;  // the six trailing certificate columns
  const char* const fora[] = {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "PISFUNC",
                              "TIPOCONTRATO",  "CERTCIVILEMISSAO", "CERTCIVILTIPO"};
  for (const TLinha& e : empresas_.Linhas) {
    const std::string emp = e.Valores[0].value_or(""), est = e.Valores[1].value_or("");
    std::vector<const TLinha*> trabalhadores;
    for (const TLinha& t : contratos_.Linhas)
      if (t.Valores[static_cast<std::size_t>(iEmp)] == emp && t.Valores[static_cast<std::size_t>(iEst)] == est)
        trabalhadores.push_back(&t);
    // An establishment without loaded workers leaves no trace in the file and is not counted in
    // qtdeEmpresas_.
    if (trabalhadores.empty()) continue;
    const std::size_t inicio = registros_.size();
    const int tipoEstab = GerarArqCompleto() ? 1 : 0;
    Progredir("Empresa " + e.Valores[4].value_or(""),
              "Aguarde... Processando Informação");
    int seq = 0;
    // Starts after the two keys. The sequence advances only when a record is written, so skipped
    // columns leave no gaps.
    for (std::size_t i = 2; i < empresas_.Colunas.size(); ++i)
      if (e.Valores[i]) entrada(empresas_.Colunas[i], *e.Valores[i], tipoEstab, seq++, zeros, zeros);
    for (const TLinha* t : trabalhadores) {
      const int empresa = std::stoi(emp), contrato = std::stoi(t->Valores[3].value_or("0"));
      const auto p = pis.find({empresa, contrato});
      const std::string nis = p == pis.end() ? zeros : p->second;
      // Starts again at 0 for each worker and, as above, counts the records written, not the
      // columns.
      int s = 0;
      for (std::size_t i = 0; i < ultimaColuna; ++i) {
        const std::string& nome = contratos_.Colunas[i];
        if (std::any_of(std::begin(fora), std::end(fora), [&](const char* f) { return pl::SameText(nome, f); })) continue;
        if (!t->Valores[i]) continue;
        entrada(nome, *t->Valores[i], 2, s++, nis, nis);
      }
    }
    if (GerarArqCompleto()) {
      const std::size_t inicio98 = registros_.size();
      int s98 = 0;
      // Repeats just the two inscription columns, not the name, to tie the totals to the
      // establishment.
      for (std::size_t i = 2; i < 4; ++i)
        if (e.Valores[i]) entrada(empresas_.Colunas[i], *e.Valores[i], 98, s98++, noves, zeros);
      const std::size_t itens = registros_.size() - inicio;
      // Counts from the establishment's first record and adds one for this record itself. With 2
      // establishment records, 40 of one worker and 1 repeated inscription, 43 are there and
      // "000000044" is written.
      entrada("C0912_00", Zeros(std::to_string(itens + 1), 9), 98, s98, noves, zeros);
      // Totals leave with an empty Filler, the text PreencherEstruturaNis turns into FlagCampo.
      for (std::size_t i = inicio98; i < registros_.size(); ++i) registros_[i].Filler.clear();
    }
    ++qtdeEmpresas_;
  }
  nomeArquivo_ = NomeArquivoNis(DataRemessa, Versao);
  const std::size_t inicioTotais = registros_.size();
  entrada("C0908_00", nomeArquivo_, 99, 0, noves, zeros);
  if (GerarArqCompleto()) entrada("C0420_00", Zeros(std::to_string(qtdeEmpresas_), 9), 99, 1, noves, zeros);
  // Covers the whole file, this record included. With 100 records before the totals, the complete
  // layout has 102 by now and writes "000000103"; the short one lacks C0420_00 and writes
  // "000000102" with sequence 1.
  entrada("C0912_00", Zeros(std::to_string(registros_.size() + 1), 9), 99, GerarArqCompleto() ? 2 : 1, noves, zeros);
  for (std::size_t i = inicioTotais; i < registros_.size(); ++i) registros_[i].Filler.clear();
}

}  // namespace staffdesk
