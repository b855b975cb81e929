/*
 * Writes a set of semicolon-separated text files from HR and payroll queries, one file per
 * exporter. CriarParametrosProjBI fills the shared parameters, CriarExportadoresProjBI builds the
 * exporters over them, and TnProcessador::Executar runs its list through one generator. For each
 * exporter it lays out the record, opens the query and lets the generator call back for rows:
 * ProcessaRecord fills the fields from the current row and MoreData moves to the next. The
 * ...ProjBI functions translate stored codes into the codes of the output. The parameters must
 * exist before a query is opened, and a record must have its fields before rows are filled.
 */
#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

// Advances first and then reports whether a row is left, so the current row must already have been
// processed: a call before the first ProcessaRecord would lose the first row. With three rows the
// answers are true, true, false. With no open dataset the answer is false and nothing moves.
bool TnExport::MoreData(pl::TFilerFile*, pl::TRecord*, bool& more) {
  if (curDados && !curDados->Eof()) curDados->Next();
  more = curDados && !curDados->Eof();
  return more;
}

// Fetches the statement by name, pastes the employee condition over its first "%s" and runs it
// with the remaining parameters. A second "%s" would stay in the text, and a statement without the
// marker runs with no employee filter. The caller owns the returned dataset.
std::unique_ptr<pl::TnClientDataSet> TnExport::AbrirConsulta(const std::string& nome) const {
  std::string sql = pl::PegarSQL(nome);
  const std::string cond = Params->ParamByName("pFuncionarios").AsString();
  const auto pos = sql.find("%s");
  if (pos != std::string::npos) sql.replace(pos, 2, cond);
  // The employee condition is text of the statement, not a bound value.
  pl::TParams valores;
  // Copies type, name and value of every other parameter into a separate list, so Params itself
  // stays unchanged and can serve the next exporter. pFuncionarios is left out because its value
  // is already part of the SQL text.
  for (int i = 0; i < Params->Count(); ++i) {
    const pl::TParam& p = (*Params)[i];
    if (pl::SameText(p.Name(), "pFuncionarios")) continue;
    valores.CreateParam(p.DataType(), p.Name()).SetValue(p.Value());
  }
  return pl::ExecutarSQL(sql, valores);
}

TnProcessador::TnProcessador(std::string ACaminho, pl::ITreeMessager* AMsgLista, pl::TnFraProgresso* AProgresso)
    : FCaminho(std::move(ACaminho)), FMsgLista(AMsgLista), FProgresso(AProgresso) {}

// Runs the exporters in list order and keeps going when one fails with a std::exception: that file
// is reported, the others are still produced, and the result is false. Any other exception ends
// the run, but the messages gathered so far are listed before it is passed on. An empty list
// counts as success.
bool TnProcessador::Executar() {
  pl::TnAviso aviso(FMsgLista);
  bool erros = false;
  try {
    aviso.AddTituloMensagem("Exportação Kelvora", pl::ntMsgConfirmacao);
    pl::TGeneratorFile gerador;
    gerador.SetPath(FCaminho);
    gerador.SetSeparator(";");
    if (FProgresso) FProgresso->ConfigurarProgressoTotal(static_cast<long long>(FListExport.size()));
    for (const auto& exp : FListExport) {
      pl::TRecord* rec = gerador.GetRecords().CreateRecord();
      // The two callbacks below capture only this and read FExport when they are called, so it
      // must point at the current exporter before Generate starts.
      FExport = exp.get();
      rec->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { FExport->ProcessaRecord(s, r, skip); });
      rec->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { FExport->MoreData(s, r, more); });
      gerador.SetFileName(exp->GetNomeArquivo());
      // Must come before the fill character loop and GetName, since it is what creates the fields
      // and sets the name. It also stands outside the inner try, so an exception here stops the
      // whole export instead of just marking one file as failed.
      exp->CriarRecord(rec);
      // Fields separated by ";" are written as their text, without filling.
      for (const auto& f : rec->GetFields()) f->SetFillChar('\0');
      const std::string nome = rec->GetName();
      try {
        if (FProgresso) FProgresso->IncProgressoTotal(nome, 1);
        gerador.Open();
        exp->Abrir();
        try {
          gerador.Generate();
        } catch (...) {
          // Closes the query for exceptions of every type, including those the std::exception
          // handler below does not catch, then passes the error on.
          exp->Fechar();
          throw;
        }
        exp->Fechar();
        gerador.Close();
        aviso.AddInformacao(nome + ": " + FCaminho + exp->GetNomeArquivo());
      } catch (const std::exception&) {
        // The error may come from any step, so both the query and the file are closed here. After
        // a failure in Generate, Fechar has already run once and must accept a second call. An
        // error during this cleanup is dropped so that the failure is still reported and the loop
        // goes on.
        try {
          exp->Fechar();
          gerador.Close();
        } catch (const std::exception&) {
        }
        aviso.AddErro(nome + ": Não gerado ou gerado com inconsistência.");
        erros = true;
      }
      // The generator keeps one record per file.
      rec->SetOnProcess({});
      // The finished record stays in gerador while later files are made. Its callbacks would read
      // FExport, which by then points at another exporter, so both are emptied and the record is
      // switched off for writing before the next pass.
      rec->SetOnMoreData({});
      rec->SetGravar(false);
      FExport = nullptr;
    }
    if (erros)
      aviso.AddErro("Exportação executada com erros. Verifique!");
    else
      aviso.AddConfirmacao("Exportação executada com sucesso.");
  } catch (...) {
    aviso.Listar();
    throw;
  }
  aviso.Listar();
  return !erros;
}

// Fills p with the values shared by all the queries. The names are a contract: the SQL statements,
// the employee export and the tax bracket lookup find them by text, so renaming one here means
// changing it there too.
void CriarParametrosProjBI(pl::TParams& p, int codigoEmpresa, const std::string& funcionarios,
                           pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  // The base date is the last day of the final month, with the time of day cut off. A dataFinal of
  // 15 March 2024 gives 31 March 2024, and pAnoBase becomes 2024.
  const pl::TDateTime base = pl::DateOf(pl::EndOfTheMonth(dataFinal));
  p.CreateParam(pl::ftInteger, "pCodigoEmpresa").SetAsInteger(codigoEmpresa);
  p.CreateParam(pl::ftString, "pFuncionarios").SetAsString(funcionarios);
  p.CreateParam(pl::ftDate, "pDataBase").SetAsDate(base);
  p.CreateParam(pl::ftDate, "pDataInicial").SetAsDate(dataInicial);
  p.CreateParam(pl::ftDate, "pDataFinal").SetAsDate(dataFinal);
  p.CreateParam(pl::ftInteger, "pAnoBase").SetAsInteger(pl::YearOf(base));
  // Creates pCompet01 to pCompet12, counting back from dataFinal: pCompet01 is dataFinal itself,
  // pCompet02 one month earlier and pCompet12 eleven months earlier. The number always has two
  // digits, as ProcessaRecord builds the same names with "%02d".
  for (int i = 1; i <= 12; ++i) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "pCompet%02d", i);
    p.CreateParam(pl::ftDate, nome).SetAsDate(pl::IncMonth(dataFinal, -(i - 1)));
  }
}

namespace {
// Turns a date into a running month number so that months compare across years. December 2023 is
// 2023 * 12 + 12 = 24288 and January 2024 is 24289, exactly one more. The day is ignored.
int MesDe(pl::TDateTime d) { return pl::YearOf(d) * 12 + pl::MonthOf(d); }
}  // namespace

// Gives the situation code of one employee in one month; 0 means the month does not apply. The
// date tests come before the payroll code and override it. With a dismissal on 10 May, June gives
// 0, May gives 8 whatever situacaoFolha says, and April falls through to the table. A dataDem of 0
// means no dismissal.
int SituacaoMensalProjBI(pl::TDateTime compet, pl::TDateTime ultimaCompetCalc, pl::TDateTime dataAdm,
                         pl::TDateTime dataDem, int situacaoFolha) {
  if (pl::DateOf(compet) > pl::DateOf(pl::EndOfTheMonth(ultimaCompetCalc))) return 0;
  // The comparison includes equality: for a month represented by 31 March, an admission on 15
  // March counts as employed, while one on 31 March still gives 0.
  if (pl::DateOf(dataAdm) >= pl::DateOf(compet)) return 0;
  if (dataDem > 0 && MesDe(compet) > MesDe(dataDem)) return 0;
  if (dataDem > 0 && MesDe(compet) == MesDe(dataDem)) return 8;
  switch (situacaoFolha) {
    case 2: case 15: return 6;
    case 3: return 4;
    case 4: return 5;
    case 5: return 2;
    case 6: case 14: case 26: return 3;
    case 7: return 8;
    case 8: return 7;
    case 27: case 99: return 10;
    // Codes not listed, including the 0 that the caller passes for blank or unreadable text, count
    // as situation 1.
    default: return 1;
  }
}

// Compares the exact text, so the caller must trim it first. Any code not listed, a blank one
// included, becomes "01".
std::string TipoAdmProjBI(const std::string& t) {
  if (t == "20") return "02";
  if (t == "25") return "06";
  if (t == "35") return "05";
  if (t == "70") return "04";
  return "01";
}

// Blank or unreadable text is read as 1 and therefore gives 5, not the default. The default of 1
// is for valid numbers outside the list, such as 2.
int TipoVinculoProjBI(const std::string& tipoContr) {
  switch (pl::StrToIntDef(pl::Trim(tipoContr), 1)) {
    case 1: case 10: return 5;
    case 4: case 8: return 2;
    case 5: return 3;
    default: return 1;
  }
}

// The stored codes have gaps: 0, 3, 5 and 7 fall into the default text just like values out of
// range.
std::string RacaCorProjBI(int r) {
  switch (r) {
    case 1: return "Indígena";
    case 2: return "Branca";
    case 4: return "Preta";
    case 6: return "Amarela";
    case 8: return "Parda";
    default: return "Não Inform.";
  }
}

std::string GrauInstrProjBI(int g) {
  static const char* const textos[] = {"Analfabeto",
                                       "Até a 4ª série incompleta do ensino fundamental",
                                       "Com a 4ª série completa do ensino fundamental",
                                       "De 5 a 8ª série incompleta do ensino fundamental",
                                       "Ensino fundamental completo",
                                       "Ensino médio incompleto",
                                       "Ensino médio completo",
                                       "Superior Incompleto",
                                       "Superior Completo",
                                       "Especialização",
                                       "Mestrado",
                                       "Doutorado",
                                       "Pós Doutorado"};
  // Codes start at 1 and the array at 0, so 1 reads textos[0] and 7 reads textos[6], "Ensino médio
  // completo". The upper limit 13 is the number of texts and must change together with the array.
  // Outside the range the result is empty.
  return g >= 1 && g <= 13 ? textos[g - 1] : "";
}

// Every code without its own case gives "C", including the 0 that the caller passes for blank or
// unreadable text.
std::string EstadoCivilProjBI(int e) {
  switch (e) {
    case 1: return "S";
    case 3: return "D";
    case 4: return "V";
    case 6: return "O";
    default: return "C";
  }
}

// Keeps the digits and pads on the left to eight, so "1234-567" becomes "01234567". The caller
// cuts the result at fixed positions 0 to 4 and 5 to 7, which relies on this minimum length.
std::string CEPProjBI(const std::string& cep) { return pl::PreencherEsquerda(pl::LimparStrToInteger(cep), 8, "0"); }

// Besides the employee rows, loads the latest calculated period once. ProcessaRecord compares all
// twelve months of each employee with it, so this must run before the first row is processed.
void TnExportFuncionario::AbrirDados() {
  curDados = AbrirConsulta("ProjBIFuncionario");
  auto ult = pl::ExecutarSQL(
      "SELECT MAX(COMPET) Compet FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 799 AND CODIGOTIPOCALC <> 10");
  FUltimaCompetCalc = ult->IsEmpty() ? 0 : ult->FieldByName("Compet")->AsDateTime();
}

// Lays out the employee record. ProcessaRecord looks fields up by these names, so a name changed
// here must be changed there as well. The sequence of the calls sets the order of the fields in
// the record. Dates default to DDMMYYYY; the few that hold only a month pass MMYYYY.
void TnExportFuncionario::CriarRecord(pl::TRecord* r) {
  r->SetName("Funcionário");
  auto num = [r](const char* n, int w) { r->CreateFieldToNumeric(n, w); };
  auto txt = [r](const char* n, int w) { r->CreateFieldToString(n, w); };
  auto dat = [r](const char* n, const char* f = "DDMMYYYY") { r->CreateFieldToDate(n, f, 8); };
  num("CodigoEstab", 2); num("CodigoFuncContr", 9); num("DigVerif", 1); num("CodigoDepart", 3);
  txt("DescrDepart", 20); num("CodigoSetor", 3); txt("DescrSetor", 20); num("CodigoSecao", 3);
  txt("DescrSecao", 20); txt("NomeFunc", 40); dat("DataAdm"); num("TipoAdm", 2); num("TipoVinculo", 2);
  num("SitAtual", 2); num("Salario", 11); num("SalarioCompl", 11); num("TipoSalario", 2);
  num("ContaSalario", 13); txt("DigitoConta", 2); num("BancoSalario", 3); num("AgenciaSalario", 5);
  txt("DigVerifAg", 2); num("PercentAdto", 3); num("DependIR", 2); num("DependSF", 2);
  dat("PeriodoFilhoMaisVelho", "MMYYYY"); dat("DataDem"); num("MotivoDemiss", 2); txt("PagaINSS", 1);
  for (const char* m : {"SitJan", "SitFev", "SitMar", "SitAbr", "SitMai", "SitJun", "SitJul", "SitAgo", "SitSet",
                        "SitOut", "SitNov", "SitDez"})
    num(m, 2);
  txt("OptanteFGTS", 15); dat("DataOpcaoFGTS"); num("ContaFGTS", 9); num("DigContaFGTS", 2);
  txt("AgenteNocivo", 1); txt("NomeSindicato", 50); dat("DataExper"); num("DiasExper", 3);
  txt("ConstaRais", 1); dat("DataTransf"); txt("Endereco", 40); txt("Bairro", 20); num("CEP", 5);
  num("ComplCEP", 3); txt("Cidade", 20); txt("Estado", 2); num("DDD", 4); num("Fone", 8);
  num("CodigoNacional", 2); dat("DataChegada", "MMYYYY"); txt("EstadoNasc", 2); txt("CidadeNasc", 20);
  dat("DataNasc"); dat("DataFilCIPA"); txt("Sexo", 1); txt("GrauInstr", 25); txt("EstadoCivil", 1);
  num("CBO2000", 4); num("SeqCBO2000", 2); num("PIS", 11); dat("DataPIS"); num("CPF", 11); num("CTPS", 9);
  num("SerieCTPS", 5); dat("DataCTPS"); txt("CidadeCTPS", 20); txt("EstadoCTPS", 2); txt("NumeroCI", 15);
  txt("OrgaoCI", 6); dat("DataCI"); txt("TituloEleitor", 15); num("SessaoTitulo", 3); num("ZonaTitulo", 3);
  txt("CNH", 15); txt("CategCNH", 3); dat("DataCNH"); num("NumeroReservista", 15); txt("CategoriaReserv", 3);
  txt("FatorRH", 3); txt("AdicTempoServ", 1); dat("DataAdicTempoServ"); txt("RacaCor", 10);
  txt("DefFisica", 1); num("Altura", 4); num("Peso", 5); txt("CorCabelo", 15); txt("CorOlhos", 15);
  txt("Sinais", 30); txt("AlvaraJudic", 1); num("CategFuncional", 3); dat("DataEstabil");
}

namespace {
// A date column: cleared when null, else the date.
void Data(pl::TColuna* f, const pl::TField* c) {
  // The null test is needed because reading a null column as a date would hand the output field a
  // date value instead of leaving it empty.
  if (c->IsNull())
    f->Clear();
  else
    f->SetAsDateTime(c->AsDateTime());
}
}  // namespace

// Translates the current employee row into the record without moving the cursor; MoreData does
// that. Executar creates one record for the whole file, so a field left untouched could still show
// the previous employee's value. This is why fields without a source are cleared or set to a
// constant.
void TnExportFuncionario::ProcessaRecord(pl::TFilerFile*, pl::TRecord* r, bool& Skip) {
  Skip = !curDados || curDados->IsEmpty();
  if (Skip) return;
  // C finds a column of the current row, F a field of the output record and S the text of a
  // column. Names often match on both sides, so check which helper is used before changing a line.
  auto C = [this](const char* n) { return curDados->FieldByName(n); };
  auto F = [r](const char* n) { return r->FieldByName(n); };
  auto S = [&](const char* n) { return C(n)->AsString(); };
  F("CodigoEstab")->SetAsInteger(C("CodigoEstab")->AsInteger());
  F("CodigoFuncContr")->SetAsInteger(C("CodigoFuncContr")->AsInteger());
  F("DigVerif")->SetAsInteger(0);
  // The classification is text in the source. If it is not a plain whole number after trimming,
  // the department code is 0 and the export continues.
  F("CodigoDepart")->SetAsInteger(pl::StrToIntDef(pl::Trim(S("CLASSIFORGAN")), 0));
  F("DescrDepart")->SetAsString(S("DescrOrgan"));
  F("CodigoSetor")->SetAsInteger(0);
  F("DescrSetor")->SetAsString("");
  F("CodigoSecao")->SetAsInteger(0);
  F("DescrSecao")->SetAsString("");
  F("NomeFunc")->SetAsString(S("NomeFunc"));
  Data(F("DataAdm"), C("DataAdm"));
  F("TipoAdm")->SetAsString(TipoAdmProjBI(pl::Trim(S("TIPOADMCAGED"))));
  F("TipoVinculo")->SetAsInteger(TipoVinculoProjBI(S("TIPOCONTR")));
  F("SitAtual")->SetAsInteger(C("DataDem")->IsNull() ? 1 : 2);
  // Amounts are written in hundredths, without a decimal separator: 1234.56 goes out as 123456.
  // The other exporters do the same through X100.
  F("Salario")->SetAsFloat(C("ValorSal")->AsFloat() * 100);
  F("SalarioCompl")->SetAsFloat(C("ComplSal")->AsFloat() * 100);
  F("TipoSalario")->SetAsInteger(C("TipoSalario")->AsInteger() == 5 ? 2 : 1);
  // Parsed as 64 bits because the field allows 13 digits, more than a 32-bit integer can hold.
  F("ContaSalario")->SetAsInteger(pl::StrToInt64Def(pl::Trim(S("NUMEROCONTA")), 0));
  F("DigitoConta")->SetAsVariant(C("DIGITOCONTA")->AsVariant());
  F("BancoSalario")->SetAsInteger(C("CODIGOBANCO")->AsInteger());
  F("AgenciaSalario")->SetAsInteger(C("NUMEROAGENCIA")->AsInteger());
  F("DigVerifAg")->SetAsVariant(C("DIGITOAGENCIA")->AsVariant());
  F("PercentAdto")->SetAsFloat(C("PERCADTO")->AsFloat());
  F("DependIR")->SetAsInteger(C("DEPENDIRRF")->AsInteger());
  F("DependSF")->SetAsInteger(C("DEPENDSALFAM")->AsInteger());
  Data(F("PeriodoFilhoMaisVelho"), C("DFMV"));
  Data(F("DataDem"), C("DATADEM"));
  F("MotivoDemiss")->SetAsVariant(C("TIPOAFASTRAIS")->AsVariant());
  F("PagaINSS")->SetAsString(pl::Trim(S("CALCULAINSS")) == "1" ? "S" : "N");
  static const char* const meses[] = {"SitJan", "SitFev", "SitMar", "SitAbr", "SitMai", "SitJun",
                                      "SitJul", "SitAgo", "SitSet", "SitOut", "SitNov", "SitDez"};
  const pl::TDateTime adm = C("DataAdm")->AsDateTime();
  // SituacaoMensalProjBI takes 0 as no dismissal, so a null date is turned into 0 here.
  const pl::TDateTime dem = C("DataDem")->IsNull() ? 0 : C("DataDem")->AsDateTime();
  for (int i = 0; i < 12; ++i) {
    char suf[4];
    std::snprintf(suf, sizeof suf, "%02d", i + 1);
    const pl::TDateTime compet = Params->ParamByName(std::string("pCompet") + suf).AsDateTime();
    // The same two-digit suffix selects the month date pCompetNN and the situation column SITNN,
    // which keeps the two in step. Blank or unreadable situations become 0.
    const int sit = pl::StrToIntDef(pl::Trim(C((std::string("SIT") + suf).c_str())->AsString()), 0);
    F(meses[i])->SetAsInteger(SituacaoMensalProjBI(compet, FUltimaCompetCalc, adm, dem, sit));
  }
  F("OptanteFGTS")->SetAsString(pl::Trim(S("OPTANTEFGTS")) == "1" ? "Sim" : "Não");
  Data(F("DataOpcaoFGTS"), C("DATAOPCAOFGTS"));
  // Stored as text: its digits (a damaged value must not stop the file).
  F("ContaFGTS")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("CONTAFGTS")), 0));
  F("DigContaFGTS")->Clear();
  F("AgenteNocivo")->Clear();
  F("NomeSindicato")->SetAsString(S("NOMESIND"));
  Data(F("DataExper"), C("DATAEXPER"));
  F("DiasExper")->SetAsInteger(C("DIASCONTREXP")->AsInteger());
  F("ConstaRais")->SetAsString(pl::Trim(S("CONSTARAIS")) == "1" ? "S" : "N");
  Data(F("DataTransf"), C("DATATRANSFENT"));
  F("Endereco")->SetAsString(S("ENDERFUNC"));
  F("Bairro")->SetAsString(S("BAIRROFUNC"));
  // An eight-digit code is split in two fields: "01234567" gives "01234" and "567". The padding in
  // CEPProjBI also keeps substr(5, 3) from throwing on a short or empty value.
  const std::string cep = CEPProjBI(S("CEPFUNC"));
  F("CEP")->SetAsString(cep.substr(0, 5));
  F("ComplCEP")->SetAsString(cep.substr(5, 3));
  F("Cidade")->SetAsString(S("NOMEMUNIC"));
  F("Estado")->SetAsString(S("SIGLAESTADO"));
  F("DDD")->SetAsInteger(C("DDDFONE")->AsInteger());
  F("Fone")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("NUMEROFONE")), 0));
  F("CodigoNacional")->SetAsInteger(C("NACIONALIDADE")->AsInteger());
  // A zero date is treated like a missing one here, which the Data helper does not do, as it tests
  // only for null.
  if (!C("DATACHEGADA")->IsNull() && C("DATACHEGADA")->AsDateTime() > 0)
    F("DataChegada")->SetAsDateTime(C("DATACHEGADA")->AsDateTime());
  else
    F("DataChegada")->Clear();
  F("EstadoNasc")->SetAsString(S("SIGLAESTADO"));
  F("CidadeNasc")->SetAsString(S("NOMEMUNIC"));
  Data(F("DataNasc"), C("DATANASC"));
  F("DataFilCIPA")->Clear();
  F("Sexo")->SetAsString(C("SEXO")->AsInteger() == 1 ? "M" : "F");
  F("GrauInstr")->SetAsString(GrauInstrProjBI(C("GRAUINSTR")->AsInteger()));
  F("EstadoCivil")->SetAsString(EstadoCivilProjBI(pl::StrToIntDef(pl::Trim(S("ESTADOCIVIL")), 0)));
  const std::string cbo = S("CBO");
  F("CBO2000")->SetAsString(cbo.substr(0, 4));
  // substr throws when its start lies beyond the end of the text, so the length is checked first.
  // "123456" gives "1234" and "56"; "123" gives "123" and an empty sequence.
  F("SeqCBO2000")->SetAsString(cbo.size() > 4 ? cbo.substr(4, 2) : "");
  F("PIS")->SetAsVariant(C("PISFUNC")->AsVariant());
  Data(F("DataPIS"), C("DATACADPIS"));
  F("CPF")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("CPFFUNC")), 0));
  F("CTPS")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("NUMEROCTPS")), 0));
  F("SerieCTPS")->SetAsVariant(C("SERIECTPS")->AsVariant());
  Data(F("DataCTPS"), C("EXPEDCTPS"));
  F("CidadeCTPS")->Clear();
  F("EstadoCTPS")->SetAsString(S("SIGLAESTADOCTPS"));
  F("NumeroCI")->SetAsString(pl::LimparStrToInteger(S("NUMERORG")));
  F("OrgaoCI")->SetAsString(S("ORGEMISRG"));
  Data(F("DataCI"), C("EMISSRG"));
  const std::string titulo = S("TITELEIT");
  // The digits serve only to decide whether there is a number at all: blank text or "0000" clears
  // the field. Otherwise the text goes out as stored, punctuation included.
  if (pl::StrToInt64Def(pl::LimparStrToInteger(titulo), 0) != 0)
    F("TituloEleitor")->SetAsString(titulo);
  else
    F("TituloEleitor")->Clear();
  F("SessaoTitulo")->SetAsInteger(C("SECAOTITELEIT")->AsInteger());
  F("ZonaTitulo")->SetAsInteger(C("ZONATITELEIT")->AsInteger());
  F("CNH")->SetAsString(pl::LimparStrToInteger(S("CNHFUNC")));
  F("CategCNH")->SetAsString(S("CATEGCNH"));
  Data(F("DataCNH"), C("DATAPRIMCNH"));
  F("NumeroReservista")->SetAsVariant(C("CARTRESERV")->AsVariant());
  F("CategoriaReserv")->SetAsVariant(C("CATEGCARTRESERV")->AsVariant());
  F("FatorRH")->SetAsString(S("GRUPOSANGUINEO"));
  // The defaults are set before the system is looked at, because the helper below changes the two
  // fields only when it finds something. Systems other than "1" and "2" keep "N" and no date.
  F("DataAdicTempoServ")->Clear();
  F("AdicTempoServ")->SetAsString("N");
  const std::string sistema = pl::Trim(S("SISTEMAANUIDADE"));
  // A filled start date wins. Without it, a value in either a or b still means the employee has
  // the benefit, and the admission date is used as its start. With all three null nothing changes.
  // For example, DATAINICIO null and ECODIGOANUIDADE filled gives "S" with DATAADM.
  auto anuidade = [&](const char* inicio, const char* a, const char* b) {
    if (!C(inicio)->IsNull()) {
      F("DataAdicTempoServ")->SetAsDateTime(C(inicio)->AsDateTime());
      F("AdicTempoServ")->SetAsString("S");
    } else if (!C(a)->IsNull() || !C(b)->IsNull()) {
      Data(F("DataAdicTempoServ"), C("DATAADM"));
      F("AdicTempoServ")->SetAsString("S");
    }
  };
  if (sistema == "1")
    anuidade("DATAINICIO", "ECODIGOANUIDADE", "SCODIGOANUIDADE");
  else if (sistema == "2")
    anuidade("INICIOANUIDADE", "ENUMEROANOS", "SNUMEROANOS");
  F("RacaCor")->SetAsString(RacaCorProjBI(C("RACACOR")->AsInteger()));
  F("DefFisica")->SetAsString(pl::Trim(S("DEFFISICA")) == "0" ? "N" : "S");
  F("Altura")->Clear();
  F("Peso")->Clear();
  F("CorCabelo")->Clear();
  F("CorOlhos")->Clear();
  F("Sinais")->Clear();
  F("AlvaraJudic")->SetAsString(pl::Trim(S("POSSUIALVARA")) == "0" ? "N" : "S");
  F("CategFuncional")->SetAsVariant(C("CATEGORIA")->AsVariant());
  Data(F("DataEstabil"), C("DATAINICIALE"));
}

// Relation 3 depends on the sex of the dependent: sexo 1 gives 5 - 1 = 4 and sexo 2 gives 5 - 2 =
// 3, so the formula relies on that coding. Relations not listed, and text that is not a number,
// give 9.
int TipoDependenteProjBI(const std::string& parentesco, int sexo) {
  switch (pl::StrToIntDef(pl::Trim(parentesco), 0)) {
    case 1: case 13: case 15: return 1;
    case 2: return 2;
    case 3: return 5 - sexo;
    default: return 9;
  }
}

// Resembles the table in SituacaoMensalProjBI but is not the same, so the two cannot be merged.
// Here 7 gives 9 instead of 8, 10 and 18 have entries of their own, 27 and 99 have none, and
// unknown codes give 0 instead of 1.
int TipoAfastamentoProjBI(const std::string& tipoSit) {
  switch (pl::StrToIntDef(pl::Trim(tipoSit), 0)) {
    case 2: case 15: return 6;
    case 3: case 10: return 4;
    case 4: return 5;
    case 5: return 2;
    case 6: case 14: case 26: return 3;
    case 7: return 9;
    case 8: return 7;
    case 18: return 8;
    default: return 0;
  }
}

// Used by both the financial movement and the financial sheet, so that rows of the same
// calculation carry the same movement type in the two files. Calculation types not listed count as
// 1.
int TipoMovimentoProjBI(int t) {
  switch (t) {
    case 8: return 2;
    case 20: return 3;
    case 21: case 23: return 4;
    default: return 1;
  }
}

// Finds the bracket of a rate as its position in the list, counted from 1. With rates 7.5, 15,
// 22.5 and 27.5, a rate of 15 gives 2. The list must be in ascending order for the number to mean
// the bracket. Rates come as floating point, so they are compared with a small tolerance. A rate
// not in the list, such as 0, gives 0.
int FaixaIRRFProjBI(const std::vector<double>& aliquotas, double aliquota) {
  for (std::size_t i = 0; i < aliquotas.size(); ++i)
    if (std::fabs(aliquotas[i] - aliquota) < 1e-9) return static_cast<int>(i) + 1;
  return 0;
}

// Pads on the left so that the code has at least six characters before it is cut into code and
// sequence: "12345" becomes "012345", and a blank code becomes "000000".
std::string CBOProjBI(const std::string& cbo) { return pl::PreencherEsquerda(pl::Trim(cbo), 6, "0"); }

namespace {
// Characters [inicio, inicio + n) of the text, "" past its end.
std::string Parte(const std::string& t, std::size_t inicio, std::size_t n = std::string::npos) {
  // Plain substr throws when the start is past the end; this returns an empty string instead.
  return inicio < t.size() ? t.substr(inicio, n) : std::string();
}
}  // namespace

// Common row step of the query-based exporters: it decides whether there is a row, and Preencher
// of the concrete class fills the fields. Preencher can therefore assume an open dataset that is
// not empty.
void TnExportConsulta::ProcessaRecord(pl::TFilerFile*, pl::TRecord* r, bool& Skip) {
  Skip = !curDados || curDados->IsEmpty();
  if (!Skip) Preencher(r);
}

#define PROJBI_CAMPOS                                                                          \
  auto C = [this](const char* n) { return curDados->FieldByName(n); };                         \
  auto F = [r](const char* n) { return r->FieldByName(n); };                                   \
  auto I = [&](const char* campo, const char* coluna) { F(campo)->SetAsInteger(C(coluna)->AsInteger()); }; \
  auto X100 = [&](const char* campo, const char* coluna) { F(campo)->SetAsFloat(C(coluna)->AsFloat() * 100); }; \
  auto T = [&](const char* campo, const char* coluna) { F(campo)->SetAsString(C(coluna)->AsString()); }; \
  auto D = [&](const char* campo, const char* coluna) { Data(F(campo), C(coluna)); };         \
  (void)I; (void)X100; (void)T; (void)D

void TnExportDependentes::CriarRecord(pl::TRecord* r) {
  r->SetName("Dependente");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToNumeric("CodigoDepend", 2);
  r->CreateFieldToNumeric("TipoDepend", 2);
  r->CreateFieldToString("NomeDepend", 30);
  r->CreateFieldToString("Sexo", 1);
  r->CreateFieldToDate("DataNascim", "DDMMYYYY", 8);
  r->CreateFieldToString("CidadeNascim", 20);
  r->CreateFieldToString("EstadoNascim", 20);
  r->CreateFieldToDate("DataVacina", "MMYYYY", 8);
  r->CreateFieldToString("NomeCartorio", 20);
  r->CreateFieldToString("NumRegistro", 10);
  r->CreateFieldToString("NumLivro", 10);
  r->CreateFieldToString("NumFolha", 10);
  r->CreateFieldToNumeric("IdadeIR", 2);
  r->CreateFieldToNumeric("IdadeSalFam", 2);
}

void TnExportDependentes::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  // Read once as a number because two fields depend on it: the relation code, which uses it in a
  // subtraction, and the letter, where only 1 gives "M".
  const int sexo = pl::StrToIntDef(pl::Trim(C("Sexo")->AsString()), 0);
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  I("CodigoDepend", "CodigoDepend");
  F("TipoDepend")->SetAsInteger(TipoDependenteProjBI(C("Parentesco")->AsString(), sexo));
  T("NomeDepend", "NomeDepend");
  F("Sexo")->SetAsString(sexo == 1 ? "M" : "F");
  D("DataNascim", "DataNasc");
  T("CidadeNascim", "NomeMunic");
  T("EstadoNascim", "NomeEstado");
  D("DataVacina", "DataVacin");
  T("NomeCartorio", "Cartorio");
  T("NumRegistro", "NumeroReg");
  T("NumLivro", "LivroReg");
  T("NumFolha", "FolhaLivroReg");
  I("IdadeIR", "IdadeLimIR");
  I("IdadeSalFam", "IdadeLimSalFam");
}

void TnExportAfastamentos::CriarRecord(pl::TRecord* r) {
  r->SetName("Afastamento");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToDate("DataAfast", "DDMMYYYY", 8);
  r->CreateFieldToDate("DataRetorno", "DDMMYYYY", 8);
  r->CreateFieldToNumeric("TipoAfast", 2);
  r->CreateFieldToString("MotivoFGTS", 2);
}

void TnExportAfastamentos::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  D("DataAfast", "DataAfast");
  D("DataRetorno", "DataTermino");
  F("TipoAfast")->SetAsInteger(TipoAfastamentoProjBI(C("TipoSit")->AsString()));
  const std::string sefip = pl::Trim(C("TipoAfastSefip")->AsString());
  // A leave with no SEFIP code is written as "Y", so the reason field is not left blank.
  F("MotivoFGTS")->SetAsString(sefip.empty() ? "Y" : sefip);
}

void TnExportFerias::CriarRecord(pl::TRecord* r) {
  r->SetName("Férias");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToNumeric("NumPedido", 2);
  r->CreateFieldToDate("DataInicial", "DDMMYYYY", 8);
  r->CreateFieldToDate("DataFinal", "DDMMYYYY", 8);
  r->CreateFieldToNumeric("DiasFerias", 4);
  r->CreateFieldToNumeric("HorasFaltas", 5);
  r->CreateFieldToNumeric("DiasAfastados", 3);
  r->CreateFieldToNumeric("DiasConcedFerias", 4);
  r->CreateFieldToNumeric("DiasConcedAbono", 4);
  r->CreateFieldToNumeric("SaldoFeriasPer", 4);
  r->CreateFieldToString("IndiceSaldo", 1);
}

// Day counts are multiplied by 100 to carry two implied decimals: 30 days become 3000, which just
// fills the four positions of the field.
void TnExportFerias::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  F("NumPedido")->SetAsInteger(0);
  D("DataInicial", "DataInicialFerias");
  D("DataFinal", "DataFinalFerias");
  // Day counts are whole days.
  const int direito = C("DiasDireito")->AsInteger();
  const int ferias = C("DiasFerias")->AsInteger();
  F("DiasFerias")->SetAsInteger(direito * 100);
  // Absences are stored in days and go out as hours in hundredths. The division by 60 takes the
  // daily load as minutes: 2 days of 480 give 2 * 480 * 100 / 60 = 1600, that is 16.00 hours.
  F("HorasFaltas")->SetAsFloat(C("DiasFaltas")->AsFloat() * C("CargaHorDiaria")->AsFloat() * 100 / 60);
  I("DiasAfastados", "DiasAfast");
  F("DiasConcedFerias")->SetAsInteger(ferias * 100);
  F("DiasConcedAbono")->SetAsInteger(C("DiasAbono")->AsInteger() * 100);
  // Size and sign of the balance go into separate fields. A right of 30 days with 20 taken gives
  // 1000 and "+"; 20 with 30 taken gives 1000 and "-". A zero balance has "+".
  F("SaldoFeriasPer")->SetAsInteger(std::abs(direito - ferias) * 100);
  F("IndiceSaldo")->SetAsString(direito - ferias < 0 ? "-" : "+");
}

void TnExportEventos::CriarRecord(pl::TRecord* r) {
  r->SetName("Eventos");
  r->CreateFieldToNumeric("CodigoEvento", 3);
  r->CreateFieldToString("DescrEvento", 25);
  r->CreateFieldToString("ReferEvento", 1);
  r->CreateFieldToNumeric("ValorReferEvento", 11);
  r->CreateFieldToNumeric("BaseCalculo", 1);
  r->CreateFieldToNumeric("TRCT", 3);
  r->CreateFieldToNumeric("Homolognet", 3);
}

void TnExportEventos::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEvento", "CodigoEvento");
  T("DescrEvento", "DescrEvento");
  F("ReferEvento")->SetAsString(C("ReferEvento")->AsInteger() == 1 ? "H" : "V");
  F("ValorReferEvento")->SetAsInteger(0);
  F("BaseCalculo")->SetAsInteger(1);
  F("TRCT")->SetAsInteger(50);
  const int homolognet = C("CodigoEventoHomolognet")->AsInteger();
  // The field has three positions, so a code of 1000 or more is replaced by 0 rather than written
  // with too many digits. 999 still passes.
  F("Homolognet")->SetAsInteger(homolognet >= 1000 ? 0 : homolognet);
}

// After the main query, loads the income tax rates in force on the base date, taken from the
// latest table that starts on or before it. Preencher needs them for each row to turn a rate into
// a bracket number, so the order here is part of the result: ORDER BY makes bracket 1 the lowest
// rate above zero.
void TnExportMovimFichaFinanc::AbrirDados() {
  TnExportConsulta::AbrirDados();
  pl::TParams p;
  // This statement names only pDataBase, so it gets its own list with that single parameter
  // instead of the full shared one.
  p.CreateParam(pl::ftDate, "pDataBase").SetValue(Params->ParamByName("pDataBase").Value());
  curFaixas = pl::ExecutarSQL(
      "SELECT F.ALIQUOTA FROM FAIXAIRRF F WHERE F.DATAINICIAL = (SELECT MAX(FF.DATAINICIAL) FROM FAIXAIRRF FF "
      "WHERE FF.DATAINICIAL <= :pDataBase) AND F.ALIQUOTA > 0 AND F.TipoAliquota = 1 ORDER BY F.ALIQUOTA",
      p);
  // Cleared first so that opening the exporter again does not append a second set of rates to the
  // old one.
  FAliquotas.clear();
  for (curFaixas->First(); !curFaixas->Eof(); curFaixas->Next())
    FAliquotas.push_back(curFaixas->FieldByName("ALIQUOTA")->AsFloat());
}

// Lays out one line per employee and calculation, with separate groups for monthly tax, vacation
// and 13th salary. As one name occurs twice, lookup by name is not enough for every field, and
// Preencher has to walk the list for that one.
void TnExportMovimFichaFinanc::CriarRecord(pl::TRecord* r) {
  r->SetName("Movimento Ficha Financeira");
  auto num = [r](const char* n, int w) { r->CreateFieldToNumeric(n, w); };
  num("CodigoEstab", 2); num("CodigoFuncContr", 9);
  r->CreateFieldToDate("PeriodoMovim", "MMYYYY", 8);
  num("TipoMovim", 2);
  r->CreateFieldToDate("DataPagam", "DDMMYYYY", 8);
  num("TipoSalario", 1); num("BaseSalario", 11); num("ValorSalario", 11); num("ValorSalarioCompl", 11);
  num("CodigoDepartam", 5); num("CodigoSetor", 5); num("CodigoSecao", 5); num("CodigoCentroCusto", 5);
  num("CodigoCBO", 5); num("SeqCBO", 2);
  r->CreateFieldToString("AgenteNocivo", 1);
  num("QuantDependIR", 2); num("QuantFilhos", 2); num("ValorSalarioFam", 11);
  num("BaseBrutaIRRF", 11); num("DeducoesIRRF", 11); num("BaseLiqIRRF", 11); num("FaixaIRRF", 2);
  num("ValorLiqIRRF", 11);
  num("BaseIRRFFerias", 11); num("DeducaoIRRFFerias", 11); num("BaseLiqIRRFFerias", 11);
  num("FaixaIRRFFerias", 2); num("ValorIRRFFerias", 11);
  num("BaseBrutaIRRF13", 11); num("DeducoesIRRF13", 11); num("BaseLiqIRRF13", 11); num("FaixaIRRF13", 2);
  num("ValorLiqIRRF13", 11);
  num("BaseINSS", 11); num("FaixaINSS", 2); num("ValorINSS", 11); num("ValorINSSACimaTeto", 11);
  num("BaseINSS13", 11); num("FaixaINSS13", 2); num("ValorINSS13", 11);
  // The 13th-salary group repeats the name; the record finds the first.
  num("ValorINSSACimaTeto", 11);
  num("ValorBaseFGTS", 11); num("ValorFGTS", 11); num("ValorBaseFGTS13", 11); num("ValorFGTS13", 11);
  num("TotalProventos", 11); num("TotalDescontos", 11); num("TotalLiquido", 11);
}

void TnExportMovimFichaFinanc::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  D("PeriodoMovim", "Compet");
  F("TipoMovim")->SetAsInteger(TipoMovimentoProjBI(C("CodigoTipoCalc")->AsInteger()));
  D("DataPagam", "DataPgtoFolha");
  // Type 5 stays 5 in this file and in the salary file, while the employee file writes it as 2.
  // All other types become 1 in the three files.
  F("TipoSalario")->SetAsInteger(C("TipoSalario")->AsInteger() == 5 ? 5 : 1);
  X100("BaseSalario", "BaseSal");
  X100("ValorSalario", "ValorSalario");
  F("ValorSalarioCompl")->SetAsInteger(0);
  F("CodigoDepartam")->SetAsInteger(pl::StrToIntDef(pl::Trim(C("CLASSIFORGAN")->AsString()), 0));
  F("CodigoSetor")->SetAsInteger(0);
  F("CodigoSecao")->SetAsInteger(0);
  F("CodigoCentroCusto")->SetAsInteger(C("CodigoCentroCusto")->AsLargeInt());
  const std::string cbo = CBOProjBI(C("CBO")->AsString());
  // The padded code is cut after four characters: "012345" gives "0123" and "45".
  F("CodigoCBO")->SetAsString(Parte(cbo, 0, 4));
  F("SeqCBO")->SetAsString(Parte(cbo, 4, 2));
  F("AgenteNocivo")->SetAsString(" ");
  I("QuantDependIR", "DependIRRF");
  I("QuantFilhos", "DependSF");
  X100("ValorSalarioFam", "SalFamilia");
  // The query delivers the rate that was applied, not the bracket number, so it is looked up in
  // FAliquotas. The INSS brackets below come ready as numbers and are copied directly.
  auto faixa = [&](const char* campo, const char* coluna) {
    F(campo)->SetAsInteger(FaixaIRRFProjBI(FAliquotas, C(coluna)->AsFloat()));
  };
  // Gross base and deductions are written as 0 in all three tax groups; just the net base, the
  // bracket and the tax carry values.
  F("BaseBrutaIRRF")->SetAsInteger(0);
  F("DeducoesIRRF")->SetAsInteger(0);
  X100("BaseLiqIRRF", "LiqIRRF");
  faixa("FaixaIRRF", "FaixaIRRF");
  X100("ValorLiqIRRF", "ValorIRRF");
  F("BaseIRRFFerias")->SetAsInteger(0);
  F("DeducaoIRRFFerias")->SetAsInteger(0);
  X100("BaseLiqIRRFFerias", "LiqIRRFFer");
  faixa("FaixaIRRFFerias", "FaixaIRRFFer");
  X100("ValorIRRFFerias", "ValorIRRFFer");
  F("BaseBrutaIRRF13")->SetAsInteger(0);
  F("DeducoesIRRF13")->SetAsInteger(0);
  X100("BaseLiqIRRF13", "LiqIRRF13");
  faixa("FaixaIRRF13", "FaixaIRRF13");
  X100("ValorLiqIRRF13", "ValorIRRF13");
  X100("BaseINSS", "BaseINSS");
  I("FaixaINSS", "FaixaINSS");
  X100("ValorINSS", "ValorINSS");
  X100("BaseINSS13", "BaseINSS13");
  I("FaixaINSS13", "FaixaINSS13");
  X100("ValorINSS13", "ValorINSS13");
  // Both "above the ceiling" fields are 0.
  for (const auto& f : r->GetFields())
    if (pl::SameText(f->GetName(), "ValorINSSACimaTeto")) f->SetAsInteger(0);
  X100("ValorBaseFGTS", "BaseFGTS");
  X100("ValorFGTS", "ValorFGTS");
  X100("ValorBaseFGTS13", "BaseFGTS13");
  X100("ValorFGTS13", "ValorFGTS13");
  X100("TotalProventos", "Proventos");
  X100("TotalDescontos", "Descontos");
  X100("TotalLiquido", "Liquido");
}

// One line per payroll event, unlike the movement record, which holds the totals of a calculation.
// Establishment, contract, period and movement type come from the same column names in both, so
// lines of the two files can be matched.
void TnExportFichaFinanceira::CriarRecord(pl::TRecord* r) {
  r->SetName("Ficha Financeira");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToDate("PeriodoMovim", "MMYYYY", 8);
  r->CreateFieldToNumeric("TipoMovim", 2);
  r->CreateFieldToNumeric("CodigoEvento", 3);
  r->CreateFieldToString("DescrEvento", 25);
  r->CreateFieldToNumeric("QuantHoras", 11);
  r->CreateFieldToNumeric("ValorEvento", 11);
  r->CreateFieldToString("OrigemEvento", 1);
}

void TnExportFichaFinanceira::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  D("PeriodoMovim", "Compet");
  F("TipoMovim")->SetAsInteger(TipoMovimentoProjBI(C("CodigoTipoCalc")->AsInteger()));
  I("CodigoEvento", "CodigoEvento");
  T("DescrEvento", "DescrEvento");
  // The reference quantity gets two implied decimals just like the amount: 7.5 is written as 750.
  X100("QuantHoras", "ReferEvento");
  X100("ValorEvento", "ValorEvento");
  F("OrigemEvento")->SetAsString("G");
}

void TnExportFuncoes::CriarRecord(pl::TRecord* r) {
  r->SetName("Funções");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToDate("DataInicio", "DDMMYYYY", 8);
  r->CreateFieldToDate("DataFim", "DDMMYYYY", 8);
  r->CreateFieldToNumeric("CBO", 5);
  r->CreateFieldToNumeric("SeqCBO", 2);
  r->CreateFieldToString("Observacoes", 50);
}

void TnExportFuncoes::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  I("CodigoEstab", "CodigoEstab");
  I("CodigoFuncContr", "CodigoFuncContr");
  D("DataInicio", "DataInicial");
  D("DataFim", "DataFinal");
  const std::string cbo = CBOProjBI(C("CBO")->AsString());
  // In this file the code is cut after five characters, not four as in the movement and salary
  // files: "123456" gives "12345" and "6".
  F("CBO")->SetAsString(Parte(cbo, 0, 5));
  F("SeqCBO")->SetAsString(Parte(cbo, 5));
  F("Observacoes")->SetAsString("");
}

void TnExportSalarios::CriarRecord(pl::TRecord* r) {
  r->SetName("Salários");
  r->CreateFieldToNumeric("CodigoEstab", 2);
  r->CreateFieldToNumeric("CodigoFuncContr", 9);
  r->CreateFieldToDate("DataAlteracao", "DDMMYYYY", 8);
  r->CreateFieldToNumeric("SeqAlteracao", 2);
  r->CreateFieldToNumeric("SalarioAnterior", 11);
  r->CreateFieldToNumeric("MotivoAlteracao", 2);
  r->CreateFieldToNumeric("TipoSalario", 1);
  r->CreateFieldToNumeric("SalarioAtual", 11);
  r->CreateFieldToNumeric("CodigoCBO", 5);
  r->CreateFieldToNumeric("SeqCBO", 2);
}

// Numbers the salary changes of each contract, using FOldFunc and FSeqSalario to remember the
// previous row. Rows of contracts 10, 10, 11 get 1, 2, 1. The query must deliver the rows of a
// contract together, since a contract that comes back later would start at 1 again. Each call
// counts, so a row must be filled only once.
void TnExportSalarios::Preencher(pl::TRecord* r) {
  PROJBI_CAMPOS;
  const int contrato = C("CodigoFuncContr")->AsInteger();
  if (contrato != FOldFunc) {
    FSeqSalario = 0;
    FOldFunc = contrato;
  }
  ++FSeqSalario;
  I("CodigoEstab", "CodigoEstab");
  F("CodigoFuncContr")->SetAsInteger(contrato);
  D("DataAlteracao", "DataInicial");
  F("SeqAlteracao")->SetAsInteger(FSeqSalario);
  X100("SalarioAnterior", "SalarioAnterior");
  F("MotivoAlteracao")->SetAsInteger(1);
  F("TipoSalario")->SetAsInteger(C("TipoSalario")->AsInteger() == 5 ? 5 : 1);
  X100("SalarioAtual", "ValorSal");
  const std::string cbo = CBOProjBI(C("CBO")->AsString());
  F("CodigoCBO")->SetAsString(Parte(cbo, 0, 4));
  F("SeqCBO")->SetAsString(Parte(cbo, 4, 2));
}

#undef PROJBI_CAMPOS

// Builds the nine exporters without opening any query. Their order here is the order of the
// returned list. All of them share the pointer p and read it when their queries open, and the
// employee export also for each row, so the parameters must outlive the export.
std::vector<std::shared_ptr<IExportavel>> CriarExportadoresProjBI(pl::TParams* p) {
  std::vector<std::shared_ptr<IExportavel>> l;
  l.push_back(std::make_shared<TnExportFuncionario>(p));
  l.push_back(std::make_shared<TnExportDependentes>(p));
  l.push_back(std::make_shared<TnExportAfastamentos>(p));
  l.push_back(std::make_shared<TnExportFerias>(p));
  l.push_back(std::make_shared<TnExportEventos>(p));
  l.push_back(std::make_shared<TnExportMovimFichaFinanc>(p));
  l.push_back(std::make_shared<TnExportFichaFinanceira>(p));
  l.push_back(std::make_shared<TnExportFuncoes>(p));
  l.push_back(std::make_shared<TnExportSalarios>(p));
  return l;
}

}  // namespace staffdesk
