#include "staffdesk/exports-imports/bi-export/ExportProjBI.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

bool TnExport::MoreData(pl::TFilerFile*, pl::TRecord*, bool& more) {
  if (curDados && !curDados->Eof()) curDados->Next();
  more = curDados && !curDados->Eof();
  return more;
}

std::unique_ptr<pl::TnClientDataSet> TnExport::AbrirConsulta(const std::string& nome) const {
  std::string sql = pl::PegarSQL(nome);
  const std::string cond = Params->ParamByName("pFuncionarios").AsString();
  const auto pos = sql.find("%s");
  if (pos != std::string::npos) sql.replace(pos, 2, cond);
  // The employee condition is text of the statement, not a bound value.
  pl::TParams valores;
  for (int i = 0; i < Params->Count(); ++i) {
    const pl::TParam& p = (*Params)[i];
    if (pl::SameText(p.Name(), "pFuncionarios")) continue;
    valores.CreateParam(p.DataType(), p.Name()).SetValue(p.Value());
  }
  return pl::ExecutarSQL(sql, valores);
}

TnProcessador::TnProcessador(std::string ACaminho, pl::ITreeMessager* AMsgLista)
    : FCaminho(std::move(ACaminho)), FMsgLista(AMsgLista) {}

bool TnProcessador::Executar() {
  pl::TnAviso aviso(FMsgLista);
  bool erros = false;
  try {
    aviso.AddTituloMensagem("Exportação Kelvora", pl::ntMsgConfirmacao);
    pl::TGeneratorFile gerador;
    gerador.SetPath(FCaminho);
    gerador.SetSeparator(";");
    for (const auto& exp : FListExport) {
      pl::TRecord* rec = gerador.GetRecords().CreateRecord();
      FExport = exp.get();
      rec->SetOnProcess([this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { FExport->ProcessaRecord(s, r, skip); });
      rec->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { FExport->MoreData(s, r, more); });
      gerador.SetFileName(exp->GetNomeArquivo());
      exp->CriarRecord(rec);
      // Fields separated by ";" are written as their text, without filling.
      for (const auto& f : rec->GetFields()) f->SetFillChar('\0');
      const std::string nome = rec->GetName();
      try {
        gerador.Open();
        exp->Abrir();
        try {
          gerador.Generate();
        } catch (...) {
          exp->Fechar();
          throw;
        }
        exp->Fechar();
        gerador.Close();
        aviso.AddInformacao(nome + ": " + FCaminho + exp->GetNomeArquivo());
      } catch (const std::exception&) {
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

void CriarParametrosProjBI(pl::TParams& p, int codigoEmpresa, const std::string& funcionarios,
                           pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  const pl::TDateTime base = pl::DateOf(pl::EndOfTheMonth(dataFinal));
  p.CreateParam(pl::ftInteger, "pCodigoEmpresa").SetAsInteger(codigoEmpresa);
  p.CreateParam(pl::ftString, "pFuncionarios").SetAsString(funcionarios);
  p.CreateParam(pl::ftDate, "pDataBase").SetAsDate(base);
  p.CreateParam(pl::ftDate, "pDataInicial").SetAsDate(dataInicial);
  p.CreateParam(pl::ftDate, "pDataFinal").SetAsDate(dataFinal);
  p.CreateParam(pl::ftInteger, "pAnoBase").SetAsInteger(pl::YearOf(base));
  for (int i = 1; i <= 12; ++i) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "pCompet%02d", i);
    p.CreateParam(pl::ftDate, nome).SetAsDate(pl::IncMonth(dataFinal, -(i - 1)));
  }
}

namespace {
int MesDe(pl::TDateTime d) { return pl::YearOf(d) * 12 + pl::MonthOf(d); }
}  // namespace

int SituacaoMensalProjBI(pl::TDateTime compet, pl::TDateTime ultimaCompetCalc, pl::TDateTime dataAdm,
                         pl::TDateTime dataDem, int situacaoFolha) {
  if (pl::DateOf(compet) > pl::DateOf(pl::EndOfTheMonth(ultimaCompetCalc))) return 0;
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
    default: return 1;
  }
}

std::string TipoAdmProjBI(const std::string& t) {
  if (t == "20") return "02";
  if (t == "25") return "06";
  if (t == "35") return "05";
  if (t == "70") return "04";
  return "01";
}

int TipoVinculoProjBI(const std::string& tipoContr) {
  switch (pl::StrToIntDef(pl::Trim(tipoContr), 1)) {
    case 1: case 10: return 5;
    case 4: case 8: return 2;
    case 5: return 3;
    default: return 1;
  }
}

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
  return g >= 1 && g <= 13 ? textos[g - 1] : "";
}

std::string EstadoCivilProjBI(int e) {
  switch (e) {
    case 1: return "S";
    case 3: return "D";
    case 4: return "V";
    case 6: return "O";
    default: return "C";
  }
}

std::string CEPProjBI(const std::string& cep) { return pl::PreencherEsquerda(pl::LimparStrToInteger(cep), 8, "0"); }

void TnExportFuncionario::AbrirDados() {
  curDados = AbrirConsulta("ProjBIFuncionario");
  auto ult = pl::ExecutarSQL(
      "SELECT MAX(COMPET) Compet FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 799 AND CODIGOTIPOCALC <> 10");
  FUltimaCompetCalc = ult->IsEmpty() ? 0 : ult->FieldByName("Compet")->AsDateTime();
}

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
  if (c->IsNull())
    f->Clear();
  else
    f->SetAsDateTime(c->AsDateTime());
}
}  // namespace

void TnExportFuncionario::ProcessaRecord(pl::TFilerFile*, pl::TRecord* r, bool& Skip) {
  Skip = !curDados || curDados->IsEmpty();
  if (Skip) return;
  auto C = [this](const char* n) { return curDados->FieldByName(n); };
  auto F = [r](const char* n) { return r->FieldByName(n); };
  auto S = [&](const char* n) { return C(n)->AsString(); };
  F("CodigoEstab")->SetAsInteger(C("CodigoEstab")->AsInteger());
  F("CodigoFuncContr")->SetAsInteger(C("CodigoFuncContr")->AsInteger());
  F("DigVerif")->SetAsInteger(0);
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
  F("Salario")->SetAsFloat(C("ValorSal")->AsFloat() * 100);
  F("SalarioCompl")->SetAsFloat(C("ComplSal")->AsFloat() * 100);
  F("TipoSalario")->SetAsInteger(C("TipoSalario")->AsInteger() == 5 ? 2 : 1);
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
  const pl::TDateTime dem = C("DataDem")->IsNull() ? 0 : C("DataDem")->AsDateTime();
  for (int i = 0; i < 12; ++i) {
    char suf[4];
    std::snprintf(suf, sizeof suf, "%02d", i + 1);
    const pl::TDateTime compet = Params->ParamByName(std::string("pCompet") + suf).AsDateTime();
    const int sit = pl::StrToIntDef(pl::Trim(C((std::string("SIT") + suf).c_str())->AsString()), 0);
    F(meses[i])->SetAsInteger(SituacaoMensalProjBI(compet, FUltimaCompetCalc, adm, dem, sit));
  }
  F("OptanteFGTS")->SetAsString(pl::Trim(S("OPTANTEFGTS")) == "1" ? "Sim" : "Não");
  Data(F("DataOpcaoFGTS"), C("DATAOPCAOFGTS"));
  F("ContaFGTS")->SetAsInteger(C("CONTAFGTS")->AsLargeInt());
  F("DigContaFGTS")->Clear();
  F("AgenteNocivo")->Clear();
  F("NomeSindicato")->SetAsString(S("NOMESIND"));
  Data(F("DataExper"), C("DATAEXPER"));
  F("DiasExper")->SetAsInteger(C("DIASCONTREXP")->AsInteger());
  F("ConstaRais")->SetAsString(pl::Trim(S("CONSTARAIS")) == "1" ? "S" : "N");
  Data(F("DataTransf"), C("DATATRANSFENT"));
  F("Endereco")->SetAsString(S("ENDERFUNC"));
  F("Bairro")->SetAsString(S("BAIRROFUNC"));
  const std::string cep = CEPProjBI(S("CEPFUNC"));
  F("CEP")->SetAsString(cep.substr(0, 5));
  F("ComplCEP")->SetAsString(cep.substr(5, 3));
  F("Cidade")->SetAsString(S("NOMEMUNIC"));
  F("Estado")->SetAsString(S("SIGLAESTADO"));
  F("DDD")->SetAsInteger(C("DDDFONE")->AsInteger());
  F("Fone")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("NUMEROFONE")), 0));
  F("CodigoNacional")->SetAsInteger(C("NACIONALIDADE")->AsInteger());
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
  F("EstadoCivil")->SetAsString(EstadoCivilProjBI(C("ESTADOCIVIL")->AsInteger()));
  const std::string cbo = S("CBO");
  F("CBO2000")->SetAsString(cbo.substr(0, 4));
  F("SeqCBO2000")->SetAsString(cbo.size() > 4 ? cbo.substr(4, 2) : "");
  F("PIS")->SetAsVariant(C("PISFUNC")->AsVariant());
  Data(F("DataPIS"), C("DATACADPIS"));
  F("CPF")->SetAsInteger(pl::StrToInt64Def(pl::LimparStrToInteger(S("CPFFUNC")), 0));
  F("CTPS")->SetAsInteger(C("NUMEROCTPS")->AsLargeInt());
  F("SerieCTPS")->SetAsVariant(C("SERIECTPS")->AsVariant());
  Data(F("DataCTPS"), C("EXPEDCTPS"));
  F("CidadeCTPS")->Clear();
  F("EstadoCTPS")->SetAsString(S("SIGLAESTADOCTPS"));
  F("NumeroCI")->SetAsString(pl::LimparStrToInteger(S("NUMERORG")));
  F("OrgaoCI")->SetAsString(S("ORGEMISRG"));
  Data(F("DataCI"), C("EMISSRG"));
  const std::string titulo = S("TITELEIT");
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
  F("DataAdicTempoServ")->Clear();
  F("AdicTempoServ")->SetAsString("N");
  const std::string sistema = pl::Trim(S("SISTEMAANUIDADE"));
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

void TnExportPendente::AbrirDados() {
  // Substituto: this file's exporter is not built yet.
  throw pl::Exception(FClasse + ".Abrir: não disponível ainda");
}

std::vector<std::shared_ptr<IExportavel>> CriarExportadoresProjBI(pl::TParams* p) {
  std::vector<std::shared_ptr<IExportavel>> l;
  l.push_back(std::make_shared<TnExportFuncionario>(p));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportDependentes", "dependentes.txt", "Dependentes"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportAfastamentos", "afastamentos.txt", "Afastamentos"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportFerias", "ferias.txt", "Férias"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportEventos", "eventos.txt", "Eventos"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportMovimFichaFinanc", "movimento.txt", "Movimento"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportFichaFinanceira", "fichafinanceira.txt",
                                                 "Ficha Financeira"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportFuncoes", "funcoes.txt", "Funções"));
  l.push_back(std::make_shared<TnExportPendente>(p, "TnExportSalarios", "salarios.txt", "Salários"));
  return l;
}

}  // namespace staffdesk
