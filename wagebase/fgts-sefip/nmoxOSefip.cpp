/*
 * Runs one SEFIP generation from argument intake to cleanup. GenSefip resets the object, stores
 * the arguments in fields that the record writers share, prepares the work rows and then exports.
 * MestreDetalhe fixes the order of the record writers for a company and feeds the FGTS debit
 * module between them. Lines pass through GravarLinha into a temporary file, and FinalizaCursores
 * renames or discards that file according to FArquivoConcluido, then deletes the work rows.
 * Cleanup can be repeated, because the same helpers serve the start of a run, its end, its
 * failures and the destructor.
 */
#include "wagebase/fgts-sefip/nmoxOSefip.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PermissaoFetchAll.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"

using namespace pl;

namespace {

// Counted in CP1252 characters and without the CR LF that GravarLinha adds.
constexpr int kTamanhoLinha = 360;

// The codes that PrepararDebitoFGTS replaces with 1000 in the FGTS Digital mode.
bool Codigo115150155(int codigo) { return codigo == 115 || codigo == 150 || codigo == 155; }

// The text without slashes and backslashes (a folder name).
std::string SemBarras(std::string_view texto) {
  // Separators are dropped, not replaced: "12 - A/B" becomes "12 - AB". Left in, a slash in a
  // company name would add a folder level to the path.
  std::string r;
  for (char c : texto)
    if (c != '/' && c != '\\') r += c;
  return r;
}

}  // namespace

namespace {
// Null selects the plain TmoxOSefip. The pointer is shared by the whole process and has no lock.
TnFabricaSefip gFabricaSefip = nullptr;
}

TnFabricaSefip SetFabricaSefip(TnFabricaSefip fabrica) {
  // Handing back the previous factory lets the caller restore it afterwards; passing null returns
  // to the default generator.
  const TnFabricaSefip anterior = gFabricaSefip;
  gFabricaSefip = fabrica;
  return anterior;
}

std::unique_ptr<TmoxOSefip> NovoGeradorSefip() {
  return gFabricaSefip ? gFabricaSefip() : std::make_unique<TmoxOSefip>();
}

TmoxOSefip::TmoxOSefip() : FAvisos(std::make_unique<TnAviso>()) {}

TmoxOSefip::~TmoxOSefip() {
  // A run frees what it used; this covers a run that was cut short.
  LiberarDM();
  DescartarArquivo();
}

// ---------------------------------------------------------------- the run

void TmoxOSefip::GenSefip(std::string_view _AEmpresas, std::string_view _AEstabs, int _ACodigoOutEmp,
                          std::string_view _AFuncs, std::string_view _ATercs, std::string_view _APastaArq,
                          int _AVersaoValid, int _ACodigoBanco, int _ANumeroAgencia, int _ATipoArq,
                          int _ACodigoImposto, int _AVariacaoImposto, int _ATipoRecolGPS, bool _AGFipDecl,
                          TDateTime _ADataVctoGFip, TDateTime _ADataRecolGFip, TDateTime _ADataRecolGPS,
                          TDateTime _ACompet, int _ACodigoGrupoProc, bool _AOrganograma, int _ACodigoFPAS,
                          int _ABuscarPorteEmp, TnFraProgresso* _AProgresso, TnrwReport* _AImpRelat,
                          int _AModalidadeArquivo, std::string_view _AFuncsFiltro, int _ARespArq,
                          int _APessoaContato, int _ARecolFGTS,
                          TControleBaixasAutomaticas* _DedoveroRudovOrazodevevUvod,
                          int _ACodigoPerCalculoAgrupador, TDateTime _ACompetIni, TDateTime _ACompetFim,
                          int _AGerarProdutorRural, bool _APodeArredondarValores) {
  // 1. A run starts from scratch.
  FAvisos->LimparTodosOsAvisos();
  FecharCursores();
  DescartarArquivo();
  ANomeArq.clear();
  FArquivoConcluido = false;
  // Zero means no work rows exist yet. FinalizaCursores deletes only for a nonzero id, so a run
  // that fails early cannot delete by the id of the run before it.
  FIDCalculo = 0;

  // 17. Whatever happens from here on, the debit module is freed and the
  // fetch-all permission given back.
  struct TFimExecucao {
    // Being a local of GenSefip, this guard also acts on each exception that leaves the method,
    // including the one rethrown at the end.
    TmoxOSefip& s;
    ~TFimExecucao() { s.LiberarDM(); }
  } fim{*this};

  // 2. The FGTS debit module (no report object: the report mode is refused below).
  if (!_AImpRelat) {
    LiberarDM();
    TnComponent* dm = CriarDM(kClasseDebitoFGTS, nullptr, "SEFIP");
    // Only the exact module type can be used. A null result of the cast means the registry built
    // another class, which is destroyed here before the refusal because FDM does not hold it.
    FDM = dynamic_cast<TnDMDovodOroza*>(dm);
    if (!FDM) {
      TnComponent* outro = dm;
      DestruirDMDefinitivo(outro);
      throw Exception(std::string("A classe \"") + kClasseDebitoFGTS + "\" não é do tipo esperado.");
    }
    // The period ends one day before the same day of the next month: 01/02/2024 gives 01/02/2024
    // to 29/02/2024. It covers a calendar month only when the competence is its first day.
    const TDateTime ini = DateOf(_ACompet);
    FDM->Item("pDataInicial").SetAsDate(ini);
    FDM->Item("pDataFinal").SetAsDate(IncDay(IncMonth(ini), -1));
  }

  // 3.
  TnFetchAllSaver fetchAll(false);

  // 4. The arguments.
  Empresas = std::string(_AEmpresas);
  Estabs = std::string(_AEstabs);
  ACodigoOutEmp = _ACodigoOutEmp;
  Funcs = std::string(_AFuncs);
  Tercs = std::string(_ATercs);
  PastaArq = std::string(_APastaArq);
  AVersaoValid = _AVersaoValid;
  ACodigoBanco = _ACodigoBanco;
  ANumeroAgencia = _ANumeroAgencia;
  FTipoArquivo = TnSefipTipoArquivoEnum::ValueToEnum(_ATipoArq);
  ACodigoImposto = _ACodigoImposto;
  AVariacaoImposto = _AVariacaoImposto;
  ATipoRecolGPS = _ATipoRecolGPS;
  GFipDecl = _AGFipDecl;
  DataVctoGFip = _ADataVctoGFip;
  DataRecolGFip = _ADataRecolGFip;
  DataRecolGPS = _ADataRecolGPS;
  Compet = _ACompet;
  CodigoGrupoProc = _ACodigoGrupoProc;
  AOrganograma = _AOrganograma;
  ACodigoFPAS = _ACodigoFPAS;
  ABuscarPorteEmp = _ABuscarPorteEmp;
  AModalidadeArquivo = _AModalidadeArquivo;
  FuncsFiltro = std::string(_AFuncsFiltro);
  ARespArq = _ARespArq;
  APessoaContato = _APessoaContato;
  ARecolFGTS = _ARecolFGTS;
  AGerarProdutorRural = _AGerarProdutorRural;
  FPodeArredondarValores = _APodeArredondarValores;
  AFilIncl.clear();
  AFuncIncl.clear();
  ATercIncl.clear();
  ATpCalcIncl.clear();
  ARegistroAnterior.clear();
  FFormaGerarBaseInssSefip = -1;
  // Cleared before the checks and the preparation, so the later test on whether to create a file
  // sees only a value set during this run.
  FNaoGerarArquivo = false;

  // 5. Competence range and grouping period only for codes 650 and 660.
  if (ehImposto650660()) {
    FCodigoPerCalculoAgrupador = _ACodigoPerCalculoAgrupador;
    FCompetIni = DateOf(_ACompetIni);
    FCompetFim = DateOf(_ACompetFim);
  } else {
    // Every other code works on a single competence: the range starts and ends on the same date,
    // and the range arguments are ignored.
    FCodigoPerCalculoAgrupador = 0;
    FCompetIni = DateOf(_ACompet);
    FCompetFim = FCompetIni;
  }

  // 6.
  if (!Progresso) Progresso = _AProgresso;
  if (Progresso) {
    Progresso->SetEhCircular(true);
    Progresso->IncProgressoTotal("Aguarde Gerando Sefip!", 0);
    Progresso->IncProgressoTotal(0);
  }

  // 7.
  FControleBaixasAutomaticas = _DedoveroRudovOrazodevevUvod;
  Report = nullptr;
  // In test mode a report object is let through, but Report stays null and step 2 has created no
  // debit module, so the debit methods return at once.
  if (_AImpRelat && !ModoTeste()) throw Exception("TmoxOSefip.GenSefip: relatório não disponível ainda");

  // The selections reach SQL only as codes and ranges: refuse anything else
  // before a row is read.
  ConferirSelecoes();

  // 8, 9.
  ValidacaoCampos();
  InicializaCursores();

  // 10-16. The work rows are in the table from here on: whatever fails,
  // FinalizaCursores deletes them (also when the file cannot be created).
  std::exception_ptr falha;
  // The first exception is kept in falha rather than thrown on, so that the cleanup below still
  // runs before the caller sees it.
  try {
    // No file is opened in the FGTS Digital mode, nor when an automated run with separate files
    // has been told to produce none. AArqTxt then stays null and GravarLinha only checks and
    // counts.
    if (!Report && !FEhFGTSDigital && !(FNaoGerarArquivo && FGerarArqSeparado && EhCalcAutoFolha()))
      CriaArqTxtList();
    AtualizarStatusEtapaConfigEmpresasProcessando();
    if (Progresso) Progresso->IncProgressoTotal("Aguarde, gerando Sefip...", 0);
    TnModoSaver conversao(TnModo::PodeOnSQLConverte, false);  // 13, 15
    DadosExport();
    // Reached only when DadosExport returns normally. FinalizaCursores reads this flag to choose
    // between renaming the temporary file and deleting it.
    FArquivoConcluido = true;
  } catch (...) {
    falha = std::current_exception();
  }
  try {
    AtualizarStatusEtapaConfigEmpresasSemRestricoes();
    FinalizaCursores();
  } catch (...) {
    // An error during cleanup is reported only if the export itself succeeded; otherwise the
    // export's error, which came first, is the one rethrown.
    if (!falha) falha = std::current_exception();
    FecharCursores();
    DescartarArquivo();
  }
  if (falha) std::rethrow_exception(falha);
}

// Writes the records of one company step and moves on with RegistroTipo10Next, whose result counts
// towards the return value. The result r only ever goes from false to true, so the early returns
// apply only while no writer has yet reported anything: once RegistroTipo10 returns true, none of
// them can be taken.
bool TmoxOSefip::MestreDetalhe() {
  // Every writer runs whatever r already is: the writer is called first.
  try {
    // 1, 2.
    FIniTipo20 = false;
    bool r = RegistroTipo10();
    InicializaTipo20();
    // 3.
    r = RegistroTipo12() || r;
    if (!r) return false;
    InicializaTipo13();
    r = RegistroTipo13() || r;
    if (!r) return false;
    FinalizaTipo13();
    InicializaTipo14();
    r = RegistroTipo14() || r;
    if (!r) return false;
    FinalizaTipo14();
    // 4. The debit module for this company/establishment.
    const int codigoPedido = ACodigoImposto;
    // Must follow the saving of codigoPedido, because this call may change ACodigoImposto to 1000.
    PrepararDebitoFGTS();
    // 5. Workers outside service takers.
    InicializaTipo30();
    // The loop ends on a call that returns false, so a separate flag remembers whether an earlier
    // pass returned true.
    bool algum = false;
    while (RegistroTipo30Loop()) algum = true;
    r = r || algum;
    if (!r) return false;
    // 6.
    FinalizaTipo30();
    if (!AEofTipo30) AEofTipo30 = AEofTipo20;
    // 7. Service takers and works.
    algum = false;
    while (RegistroTipo20Loop()) algum = true;
    r = r || algum;
    if (!r) return false;
    // 8.
    FinalizaTipo20();
    // 9.
    if (FPodeArredondarValores) AtualArredCfeValid();
    // Runs after both worker loops and after the optional rounding, so the debit module executes
    // once the company's workers have been walked and adjusted.
    ExecutarDebitoFGTS();
    // 10. Back to the code asked for (the caller's, else the run's own).
    if (FEhFGTSDigital) {
      // With code 115 and no original code set, the field goes 115, 1000 and back to 115 here.
      // With FCodImpostoOrig at 150 it ends at 150. This comes before RegistroTipo10Next, so the
      // next step starts from the requested code.
      const int pedido = FCodImpostoOrig ? FCodImpostoOrig : codigoPedido;
      if (ACodigoImposto != pedido) ACodigoImposto = pedido;
    }
    // 11, 12.
    r = RegistroTipo10Next() || r;
    return r;
  } catch (const std::exception& e) {
    // The error is recorded against the current company and then passed on, so it still ends the
    // run in GenSefip.
    ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(ACodigoEmpresa, tArquivoSefip, tsecaErro, e.what());
    throw;
  }
}

void TmoxOSefip::PrepararDebitoFGTS() {
  if (Report || !FDM) return;
  // 4.1 FGTS Digital collects codes 115, 150 and 155 under 1000.
  if (FEhFGTSDigital && Codigo115150155(ACodigoImposto)) ACodigoImposto = 1000;
  const TnLigacaoDebitoFGTS& ligacao = LigacaoDebitoFGTS();
  // 4.2, 4.3
  ligacao.cdsFGTSFunc(*FDM).EmptyDataSet();
  // The worker data set was emptied just above, so one company's workers are not carried into the
  // next debit.
  ligacao.SetPropriedades(*FDM, GetTipoArquivoInteger(), FEhFGTSDigital, FEhPrimeiraExec);
  // 4.4
  FDM->Item("pCodigoFPAS").SetAsInteger(AOrganograma ? ACodigoFPAS : 0);
  // These parameters are set anew for each company step. pCodigoImposto takes the code after the
  // possible change to 1000.
  FDM->Item("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
  FDM->Item("pCodigoEstab").SetAsInteger(ACodigoEstab);
  FDM->Item("pCodigoImposto").SetAsInteger(ACodigoImposto);
  FDM->Item("pVariacaoImposto").SetAsInteger(AVariacaoImposto);
  FDM->Item("pDataInicial").SetAsDate(DateOf(DataInicial));
  FDM->Item("pDataFinal").SetAsDate(DateOf(DataFinal));
  FDM->Item("pFuncs").SetAsString(Funcs);
  FDM->Item("pFuncsFiltro").SetAsString(FuncsFiltro);
}

void TmoxOSefip::ExecutarDebitoFGTS() {
  if (Report || !FDM) return;
  FDM->Executar();
}

// ---------------------------------------------------------------- the file

void TmoxOSefip::CriaArqTxtList() {
  if (EhCalcAutoFolha()) {
    MontarEstruturaPastaAutomatizada();
  } else {
    MontarEstruturaPastaNormal(PastaArq);
  }
}

void TmoxOSefip::MontarEstruturaPastaAutomatizada() {
  if (!FGerarArqSeparado) {
    // PastaArq itself is replaced by the subfolder: "/saida" becomes "/saida/Geral", and the file
    // "/saida/Geral/SEFIP.RE".
    PastaArq = JuntarCaminho(NormalizarCaminho(PastaArq), "Geral");
  } else {
    // Leaving here keeps ANomeArq empty and AArqTxt null, so lines are not written and
    // FinalizaCursores gives no success notice.
    if (ACodigoNomeEmp.empty()) return;  // no company loaded: no file
    PastaArq = JuntarCaminho(NormalizarCaminho(PastaArq), "Empresa " + SemBarras(ACodigoNomeEmp));
  }
  std::error_code ec;
  // A folder that already exists is not an error; only a real failure sets ec.
  std::filesystem::create_directories(PastaArq, ec);
  if (ec) throw Exception("Não foi possível criar a pasta \"" + PastaArq + "\": " + ec.message());
  MontarEstruturaPastaNormal(PastaArq);
}

void TmoxOSefip::MontarEstruturaPastaNormal(std::string_view pasta) {
  ANomeArq = JuntarCaminho(NormalizarCaminho(pasta), "SEFIP.RE");
  if (FEhFGTSDigital) return;
  // Written under a temporary name beside the file and renamed once record 90
  // is written, so a failed run leaves no SEFIP.RE that passes for a good one.
  DescartarArquivo();
  // For process 4711 the name is "SEFIP.RE.4711.tmp". The process number keeps two processes
  // writing to the same folder apart.
  FNomeArqTemp = ANomeArq + "." + std::to_string(::getpid()) + ".tmp";
  FArquivoConcluido = false;
  AArqTxt = std::make_unique<TnFileStreamNotUnicode>(FNomeArqTemp, fmCreate);
}

namespace {

// Plain ASCII is its own CP1252 text, one byte per character.
bool SoAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void TmoxOSefip::GravarLinha(std::string_view registro, std::string_view quem, bool ultima) {
  // The length as written: characters, not UTF-8 bytes.
  const int tamanho = static_cast<int>(SoAscii(ALinha) ? ALinha.size() : Utf8ToCp1252(ALinha).size());
  // Accented text is longer in UTF-8: a line with one "ã" has 361 bytes but 360 characters and
  // passes. The check comes before the mode test, so FGTS Digital runs are held to it too.
  if (tamanho != kTamanhoLinha)
    throw Exception("Registro " + std::string(registro) + " do SEFIP com " + std::to_string(tamanho) +
                    " caracteres em vez de 360" + (quem.empty() ? "" : " (" + std::string(quem) + ")") + ".");
  // Counted ahead of the return below, so company records count even when no file is written.
  if (registro == "10") ++FRegistros10;
  if (FEhFGTSDigital || !AArqTxt) return;
  AArqTxt->Write(ALinha);
  if (!ultima) AArqTxt->Write("\r\n");
}

void TmoxOSefip::FinalizaCursores() {
  // 1. The file and its notice.
  if (!FEhFGTSDigital) {
    // Same condition as the one that skips creating the file in GenSefip; the two must stay equal
    // or the notice will not match what happened.
    const bool semArquivo = FNaoGerarArquivo && FGerarArqSeparado && EhCalcAutoFolha();
    if (AArqTxt) {
      if (FArquivoConcluido) {
        // The stream is closed before the move so that its content is complete under the final
        // name. FNomeArqTemp is cleared only after the move, so if that throws, DescartarArquivo
        // can still remove the temporary file.
        AArqTxt->Close();
        AArqTxt.reset();
        MoverArquivo(FNomeArqTemp, ANomeArq, true);
        FNomeArqTemp.clear();
      } else {
        DescartarArquivo();
      }
    }
    if (semArquivo) {
      FAvisos->AddTituloMensagem("Arquivo SEFIP não gerado.", ntMsgInformacao);
      FAvisos->AddInformacao(ACodigoNomeEmp);
    } else if (FArquivoConcluido && !ANomeArq.empty()) {
      FAvisos->AddTituloMensagem("Arquivo SEFIP gerado com sucesso", ntMsgConfirmacao);
      FAvisos->AddConfirmacao(ANomeArq);
    }
  }
  // 2. The run's work rows.
  if (FIDCalculo != 0 && nDMConexao()) {
    TnDMConexao* con = nDMConexao();
    con->StartTransaction(1);
    try {
      // The filter names its column through the alias T, for example "T.IDCalculo = 57", so the
      // statement must declare that alias.
      ExecutarSQLDireto("DELETE FROM CLCSEFIP T WHERE " + FiltroIDSefip());
      con->Commit(1);
    } catch (...) {
      // The rollback is conditional because the transaction may already have ended when the
      // exception arrives.
      if (con->InTransaction(1)) con->RollBack(1);
      FecharCursores();
      throw;
    }
  }
  // 3.
  FecharCursores();
}

void TmoxOSefip::FecharCursores() {
  // Lists the members by address. A new run cursor has to be added to one of these lists or closed
  // by the helpers below, otherwise it stays open until the object is destroyed.
  for (auto* c : {&cTipo10, &FCurContratoProf, &curCFGEmpresaKiv, &FCurMultVinculados, &cFuncLocalUltimo,
                  &CFuncPerCalc, &cAvisoIndenizadoRat, &cAvisoIndenizado, &curFuncOutroContr, &cRescisao1,
                  &cRescisao2, &cRescisao3, &CurRescisaoIndeniz13, &cRescisao4, &cRescisaoRateio, &cFGTS13Sal,
                  &cFGTS13SalAcidente, &cImpostoCalculoFunc, &cImpostoCalculoFuncRat, &FCurEmitGRFC,
                  &cFuncPerCalc13, &cOutEmp, &cAfastLicencaMaternidade, &cAfastSerMilitarAcidentTrabalho,
                  &cAfastAuxDoenca, &cAfastSuspContrTrab, &cFuncSind})
    DestruirSQL(*c);
  for (auto* c : {&cTipo32, &cTipo20, &cReceb02, &cReceb03, &cINSSComp06, &cINSSComp09, &cRecEvento18, &cRecEvento02,
                  &cOutraEmpPgto19, &cOutraEmpPgto03, &cTerceiroPgto, &CurRecebimentoProdRural, &cINSSComp08,
                  &cINSSComp04, &cImpostoCalculoFunc01})
    DestruirSQL(*c);
  FecharCursoresTrabalhador();
  FecharMovimentosTipo32();
  // The end flags go back to false together with the cursors they describe, since the generator
  // object can be run again.
  AEofTipo10 = AEofTipo13 = AEofTipo14 = AEofTipo20 = AEofTipo30 = AEofTipo32 = false;
}

// Does nothing when no file is pending. Errors are swallowed because it also runs in the
// destructor and while another failure is being handled.
void TmoxOSefip::DescartarArquivo() noexcept {
  if (AArqTxt) {
    try {
      AArqTxt->Close();
    } catch (...) {
    }
    AArqTxt.reset();
  }
  if (!FNomeArqTemp.empty()) {
    std::error_code ec;
    std::filesystem::remove(FNomeArqTemp, ec);
    FNomeArqTemp.clear();
  }
}

void TmoxOSefip::LiberarDM() noexcept {
  if (!FDM) return;
  TnComponent* dm = FDM;
  // Cleared before the destruction, so a repeated call, such as the destructor's after a finished
  // run, finds nothing to free.
  FDM = nullptr;
  try {
    DestruirDMDefinitivo(dm);
  } catch (...) {
  }
}

// ---------------------------------------------------------------- small members

void TmoxOSefip::AtualizarStatusEtapaConfigEmpresasProcessando() {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(tArquivoSefip, tsecaProcessando, "");
}

void TmoxOSefip::AtualizarStatusEtapaConfigEmpresasSemRestricoes() {
  ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigEmpresasSemRestricoes(tArquivoSefip, tsecaConcluido);
}

int TmoxOSefip::GetTipoArquivoInteger() const { return TnSefipTipoArquivoEnum::EnumToValue(FTipoArquivo); }

int TmoxOSefip::PegaTipoGps() const {
  return FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar ? 9 : GetTipoArquivoInteger();
}

// Reads the stored code, so GenSefip may call it only after step 4 has assigned ACodigoImposto.
bool TmoxOSefip::ehImposto650660() const { return ACodigoImposto == 650 || ACodigoImposto == 660; }

// The surrounding blanks let the text be joined to other SQL without running into a neighbouring
// word.
std::string TmoxOSefip::FiltroIDSefip() const { return " T.IDCalculo = " + std::to_string(FIDCalculo) + " "; }
