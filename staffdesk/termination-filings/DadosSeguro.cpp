/*
 * Produces the unemployment insurance request file as fixed-width records: a 00 header per company
 * and establishment, its 01 detail rows and a 99 trailer with their count. The constructor runs
 * both queries, indexes the detail rows by group and registers the record layouts; the generator
 * then pulls the data through the callbacks. The header dataset's cursor marks the current group,
 * and RestringirDetalhe sets the detail range that the 01 and 99 callbacks share. The callbacks
 * capture this object, so it must stay alive until the generator has finished.
 */
#include "staffdesk/termination-filings/DadosSeguro.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"

namespace staffdesk {

namespace {

using pl::TRecord;

void Texto(TRecord* r, const char* nome, int largura, char fill = ' ') {
  r->CreateFieldToString(nome, largura, fill, pl::taLeftJustify, true, false);
}
void Numero(TRecord* r, const char* nome, int largura) { r->CreateFieldToNumeric(nome, largura, 0, true, ""); }
void Data(TRecord* r, const char* nome) { r->CreateFieldToDate(nome, "DDMMYYYY", 8, true); }

// Null becomes an empty string, so callers can pass the value on without testing for null.
std::string Campo(pl::TnClientDataSet& ds, const char* nome) {
  auto* f = ds.FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}

// Education levels of the request: 1 to 9 as stored, 10 and 11 one less,
// any other code 11.
int GrauInstrucao(const std::string& codigo) {
  // Blank or non-numeric text becomes 0 and so ends as 11. Stored 9 and 10 both give 9, 11 gives
  // 10, and 12 gives 11.
  const int g = pl::StrToIntDef(pl::Trim(codigo), 0);
  if (g >= 1 && g <= 9) return g;
  if (g == 10) return 9;
  if (g == 11) return 10;
  return 11;
}

}  // namespace

TDadosSeguro::TDadosSeguro(pl::TGeneratorFile* AGeneratorFile, std::string AEmpresas, std::string AEstabs,
                           std::string AFuncs, int ACodigoBanco, int ACodigoAgencia, std::string ADigitoAgencia,
                           pl::TDateTime ADataInicial, pl::TDateTime ADataFinal)
    : FGeneratorFile(AGeneratorFile),
      FDataInicial(ADataInicial),
      FDataFinal(ADataFinal),
      FDigito(pl::Trim(ADigitoAgencia)),
      FEmpresas(std::move(AEmpresas)),
      FEstabs(std::move(AEstabs)),
      FFuncs(std::move(AFuncs)),
      FCodigoBanco(ACodigoBanco),
      FCodigoAgencia(ACodigoAgencia) {
  // The queries run during construction, so a database error surfaces here, before any record is
  // added to the generator. The generator pointer must not be null, because CriarRecord00 uses it
  // at once.
  PrepararDados();
  CriarRecord00();
}

TDadosSeguro::~TDadosSeguro() = default;

// An empty selection adds no condition and so does not restrict the query. The stored SQL texts
// must define the aliases F and FL that the conditions name.
std::string TDadosSeguro::Filtro() const {
  std::string r;
  if (!FEmpresas.empty()) r += " " + pl::FilterInterval("F.CodigoEmpresa", FEmpresas);
  if (!FEstabs.empty()) r += " " + pl::FilterInterval("FL.CodigoEstab", FEstabs);
  if (!FFuncs.empty()) r += " " + pl::FilterInterval("F.CodigoFuncContr", FFuncs);
  return r;
}

// The filter text is inserted by Format into the stored SQL. Headers and details use the same
// filter, so both lists cover the same selection.
std::string TDadosSeguro::GetSqlReg00() const {
  return pl::Format(pl::PegarSQL("SeguroDesemprego00"), {pl::Variant(Filtro())});
}
std::string TDadosSeguro::GetSqlReg01() const {
  return pl::Format(pl::PegarSQL("SeguroDesemprego01"), {pl::Variant(Filtro())});
}
// Only builds the text; PrepararDados runs the other two queries but not this one.
std::string TDadosSeguro::GetSqlSemMae() const {
  return pl::Format(pl::PegarSQL("SeguroDesemprego02"), {pl::Variant(Filtro())});
}

void TDadosSeguro::PrepararDados() {
  pl::TParams p;
  p.Add("pDataInicial", pl::ftDate).SetAsDate(FDataInicial);
  p.Add("pDataFinal", pl::ftDate).SetAsDate(FDataFinal);
  cdsDadosReg00 = pl::ExecutarSQL(GetSqlReg00(), p);
  cdsDadosReg01 = pl::ExecutarSQL(GetSqlReg01(), p);
  // Both lists come in company and establishment order: each group's
  // detail rows follow one another.
  for (cdsDadosReg01->First(); !cdsDadosReg01->Eof(); cdsDadosReg01->Next()) {
    const std::pair<int, int> chave{cdsDadosReg01->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                    cdsDadosReg01->FieldByName("CODIGOESTAB")->AsInteger()};
    // The first row of a group stores its record number with count 0, and later rows leave that
    // number alone; the increment below counts them all. With rows 1 to 3 in one establishment and
    // 4 to 5 in the next, the ranges are (1, 3) and (4, 2). A group whose rows were not adjacent
    // would be read wrongly, since only the start and the count are kept.
    auto [it, novo] = FFaixas.try_emplace(chave, cdsDadosReg01->RecNo(), 0);
    ++it->second.second;
  }
  // The first group's range has to be ready before generation starts, because ProcessarRecord00
  // does not set it.
  cdsDadosReg00->First();
  RestringirDetalhe();
}

// Also when groups exist but none has a request (every dismissed employee
// lacks the mother's name): a file of headers and trailers requests nothing.
bool TDadosSeguro::SemGrupos() const { return cdsDadosReg00->IsEmpty() || FFaixas.empty(); }

// Selects the detail rows of the header's current group, and must run after each move of the
// header cursor. The counters are cleared first, so at the end of the headers, or for a group
// without details, FQuantidade stays 0, which makes the 01 record skip itself.
void TDadosSeguro::RestringirDetalhe() {
  FPrimeiro = FQuantidade = FAtual = 0;
  if (cdsDadosReg00->Eof()) return;
  auto it = FFaixas.find({cdsDadosReg00->FieldByName("CODIGOEMPRESA")->AsInteger(),
                          cdsDadosReg00->FieldByName("CODIGOESTAB")->AsInteger()});
  if (it == FFaixas.end()) return;
  FPrimeiro = it->second.first;
  FQuantidade = it->second.second;
  cdsDadosReg01->SetRecNo(FPrimeiro);
}

void TDadosSeguro::CriarRecord00() {
  // Records 01 and 99 are created as children of 00, so details and trailer belong to their
  // header. The filler brings the line to 300 positions: 2 + 1 + 14 + 3 + 280.
  TRecord* r = FGeneratorFile->GetRecords().CreateRecord();
  r->SetName("00");
  r->SetOnProcess([this](pl::TFilerFile* s, TRecord* t, bool& skip) { ProcessarRecord00(s, t, skip); });
  r->SetOnMoreData([this](pl::TFilerFile* s, TRecord* t, bool& mais) { MoreDataRegRecord00(s, t, mais); });
  Texto(r, "REG", 2, '0');
  Numero(r, "TIPOIDENTIFICADOR", 1);
  Numero(r, "IDENTIFICADOREMPRESA", 14);
  Numero(r, "VERSAO", 3);
  Texto(r, "FILLERFIM", 280);
  CriarRecord01(r);
  CriarRecord99(r);
}

void TDadosSeguro::CriarRecord01(TRecord* ARecordPai) {
  TRecord* r = ARecordPai->GetRecords().CreateRecord();
  r->SetName("01");
  r->SetOnProcess([this](pl::TFilerFile* s, TRecord* t, bool& skip) { ProcessarRecord01(s, t, skip); });
  r->SetOnMoreData([this](pl::TFilerFile* s, TRecord* t, bool& mais) { MoreDataRegRecord01(s, t, mais); });
  Numero(r, "REG", 2);
  Numero(r, "CPF", 11);
  Texto(r, "NOME", 40);
  Texto(r, "LOGRADOURO", 40);
  Texto(r, "COMPLEMENTO", 16);
  Numero(r, "CEP", 8);
  Texto(r, "UF", 2);
  Numero(r, "DDD", 2);
  Numero(r, "TELEFONE", 9);
  Texto(r, "NOMEMAE", 40);
  Numero(r, "PISPASEP", 11);
  Numero(r, "NUMEROCTPS", 8);
  Texto(r, "SERIECTPS", 5);
  Texto(r, "UFCTPS", 2);
  Numero(r, "CBO", 6);
  Data(r, "DATAADM");
  Data(r, "DATADEM");
  Numero(r, "SEXO", 1);
  Numero(r, "GRAUINSTR", 2);
  Data(r, "DATANASC");
  Numero(r, "HORASTRAB", 2);
  // The three salaries are in cents, so ten digits hold at most 99,999,999.99.
  Numero(r, "ANTEPENULTSALARIO", 10);
  Numero(r, "PENULTSALARIO", 10);
  Numero(r, "ULTIMOSALARIO", 10);
  Numero(r, "NUMMESESTRAB", 2);
  Numero(r, "RECEBEU6ULT", 1);
  Numero(r, "AVISOPREVIND", 1);
  Numero(r, "CODIGOBANCO", 3);
  Numero(r, "CODIGOAGENCIA", 4);
  Numero(r, "DVAGENCIA", 1);
  // The widths above add up to 273, and this filler completes the same 300 positions as in the
  // other records. A change to one width must be balanced here.
  Texto(r, "FILLER", 27);
}

void TDadosSeguro::CriarRecord99(TRecord* ARecordPai) {
  TRecord* r = ARecordPai->GetRecords().CreateRecord();
  r->SetName("99");
  r->SetOnProcess([this](pl::TFilerFile* s, TRecord* t, bool& skip) { ProcessarRecord99(s, t, skip); });
  r->SetOnMoreData([this](pl::TFilerFile* s, TRecord* t, bool& mais) { MoreDataRegRecord99(s, t, mais); });
  Texto(r, "REG", 2, '0');
  Numero(r, "TOTALREQUER", 5);
  // 2 + 5 + 293 again gives 300 positions.
  Texto(r, "FILLERFIM", 293);
}

void TDadosSeguro::ProcessarRecord00(pl::TFilerFile*, TRecord* r, bool& Skip) {
  Skip = cdsDadosReg00->Eof();
  if (Skip) return;
  r->FieldByName("REG")->SetAsString("00");
  // The stored type is written one lower: 2 becomes 1.
  r->FieldByName("TIPOIDENTIFICADOR")->SetAsInteger(cdsDadosReg00->FieldByName("TIPOINSCR")->AsInteger() - 1);
  r->FieldByName("IDENTIFICADOREMPRESA")
      ->SetAsString(pl::LimparStrToInteger(Campo(*cdsDadosReg00, "INSCRFEDERAL"), "0"));
  r->FieldByName("VERSAO")->SetAsInteger(1);
  r->FieldByName("FILLERFIM")->SetAsString(" ");
}

// Fills one request from the row under the detail cursor. It does not move that cursor:
// RestringirDetalhe places it and MoreDataRegRecord01 advances it.
void TDadosSeguro::ProcessarRecord01(pl::TFilerFile*, TRecord* r, bool& Skip) {
  Skip = FQuantidade == 0;
  if (Skip) return;
  pl::TnClientDataSet& d = *cdsDadosReg01;
  auto txt = [&](const char* campo, const std::string& v) { r->FieldByName(campo)->SetAsString(v); };
  auto num = [&](const char* campo, const std::string& v) {
    r->FieldByName(campo)->SetAsString(pl::LimparStrToInteger(v, "0"));
  };
  auto centavos = [&](const char* campo, const char* coluna) {
    auto* f = d.FieldByName(coluna);
    const double v = f->IsNull() ? 0 : f->AsFloat();
    // Rounding must come before the cast, which cuts off decimals: 19.99 * 100 is
    // 1998.9999999999998 in floating point, and the cast alone would give 1998. A null salary
    // counts as 0.
    r->FieldByName(campo)->SetAsInteger(static_cast<std::int64_t>(pl::RoundValor(v * 100, 0)));
  };
  auto data = [&](const char* campo, const char* coluna) {
    auto* f = d.FieldByName(coluna);
    // A null date clears the field, so that no date is made up from an empty column.
    if (f->IsNull())
      r->FieldByName(campo)->Clear();
    else
      r->FieldByName(campo)->SetAsDateTime(f->AsDateTime());
  };
  num("REG", "01");
  num("CPF", Campo(d, "CPFFUNC"));
  txt("NOME", Campo(d, "NOMEFUNC"));
  txt("LOGRADOURO", Campo(d, "LOGRADOURO"));
  std::string complemento = Campo(d, "NUMEROENDER");
  if (!d.FieldByName("COMPLENDER")->IsNull()) complemento += ", " + Campo(d, "COMPLENDER");
  txt("COMPLEMENTO", complemento);
  num("CEP", Campo(d, "CEP"));
  txt("UF", Campo(d, "SIGLAESTADO"));
  // Keeps the last two characters, so "011" gives "11".
  num("DDD", pl::RightStr(pl::Trim(Campo(d, "DDDFONE")), 2));
  std::string fone = pl::Trim(Campo(d, "NUMEROFONE"));
  // Pads to nine characters: "33334444" becomes "033334444" and an empty number becomes nine
  // zeros. The length test also keeps the subtraction positive before it is cast to an unsigned
  // size.
  if (pl::Length(fone) <= 8) fone = std::string(static_cast<std::size_t>(9 - pl::Length(fone)), '0') + fone;
  num("TELEFONE", fone);
  txt("NOMEMAE", Campo(d, "NOMEMAE"));
  num("PISPASEP", Campo(d, "PISFUNC"));
  num("NUMEROCTPS", Campo(d, "NUMEROCTPS"));
  txt("SERIECTPS", Campo(d, "SERIECTPS"));
  txt("UFCTPS", Campo(d, "SIGLAESTADOCTPS"));
  num("CBO", Campo(d, "CBO"));
  data("DATAADM", "DATAADM");
  data("DATADEM", "DATADEM");
  num("SEXO", Campo(d, "SEXO"));
  r->FieldByName("GRAUINSTR")->SetAsInteger(GrauInstrucao(Campo(d, "GRAUINSTR")));
  data("DATANASC", "DATANASC");
  num("HORASTRAB", Campo(d, "CARGAHORASEMANAL"));
  centavos("ANTEPENULTSALARIO", "REMUNSEGDESEMPANT");
  centavos("PENULTSALARIO", "REMUNSEGDESEMPPEN");
  centavos("ULTIMOSALARIO", "REMUNSEGDESEMPULT");
  r->FieldByName("NUMMESESTRAB")->SetAsInteger(0);
  r->FieldByName("RECEBEU6ULT")->SetAsInteger(0);
  // A null number of days counts as 0 and is written as 2; 30 days give 1.
  const int dias = d.FieldByName("DIASAVINDEN")->IsNull() ? 0 : d.FieldByName("DIASAVINDEN")->AsInteger();
  r->FieldByName("AVISOPREVIND")->SetAsInteger(dias > 0 ? 1 : 2);
  r->FieldByName("CODIGOBANCO")->SetAsInteger(FCodigoBanco);
  r->FieldByName("CODIGOAGENCIA")->SetAsInteger(FCodigoAgencia);
  num("DVAGENCIA", FDigito);
  txt("FILLER", " ");
  // A number too wide for its field refuses the file, naming the contract.
  for (const auto& c : r->GetFields()) {
    // The text is built only to trigger the width error while the contract is still known, and the
    // result is discarded. This has to come after all fields are set. Columns of other types are
    // not checked here.
    if (c->GetTipo() != pl::TTipoColuna::Numerico) continue;
    try {
      (void)c->Texto();
    } catch (const pl::ECampoNaoCabe& e) {
      throw pl::Exception(std::string(e.what()) + ", empresa " + Campo(d, "CODIGOEMPRESA") + ", contrato " +
                          Campo(d, "CODIGOFUNCCONTR"));
    }
  }
}

// FAtual counts the rows already written. With three rows the calls raise it to 1, 2 and 3, and
// the third one stops. The cursor moves only while rows remain, so it does not run into the next
// group.
void TDadosSeguro::MoreDataRegRecord01(pl::TFilerFile*, TRecord*, bool& MoreData) {
  ++FAtual;
  MoreData = FAtual < FQuantidade;
  if (MoreData) cdsDadosReg01->Next();
}

void TDadosSeguro::ProcessarRecord99(pl::TFilerFile*, TRecord* r, bool& Skip) {
  Skip = cdsDadosReg00->Eof();
  if (Skip) return;
  r->FieldByName("REG")->SetAsString("99");
  // The total is that of the current group, so it must be read before MoreDataRegRecord00 moves on
  // and replaces FQuantidade.
  r->FieldByName("TOTALREQUER")->SetAsInteger(FQuantidade);
  r->FieldByName("FILLERFIM")->SetAsString(" ");
}

// One trailer per header, so there is never a second one to ask for.
void TDadosSeguro::MoreDataRegRecord99(pl::TFilerFile*, TRecord*, bool& MoreData) { MoreData = false; }

void TDadosSeguro::MoreDataRegRecord00(pl::TFilerFile*, TRecord*, bool& MoreData) {
  // A later group without a detail row requests nothing: it is left out,
  // and the groups after it are still written.
  do {
    // With groups of 3, 0 and 2 rows, the call after the first group passes over the second and
    // stops on the third. Past the last header FQuantidade is also 0, so it is the Eof test that
    // ends the loop.
    cdsDadosReg00->Next();
    RestringirDetalhe();
  } while (!cdsDadosReg00->Eof() && FQuantidade == 0);
  MoreData = !cdsDadosReg00->Eof();
}

}  // namespace staffdesk
