#pragma once
// The SEFIP generator: one run of GenSefip checks its parameters, fills the
// work table CLCSEFIP for the selected companies, writes the file
// "SEFIP.RE" (fixed-width lines of 360 characters, records 00 to 90) company
// by company, hands each company's FGTS to the FGTS debit module and deletes
// its work rows at the end. In the FGTS Digital mode no file is written.
//
// The class is split by concern over several sources: the run and the file
// (nmoxOSefip.cpp), the checks and the writing frame (nmoxOSefipValidacao.cpp),
// the work table and its SQL fragments (nmoxOSefipTabela.cpp), the run
// preparation (nmoxOSefipPreparacao.cpp), the records 00, 10 and 90
// (nmoxOSefipRegistros.cpp), the record cursors (nmoxOSefipCursores.cpp),
// the registration-change and address records (nmoxOSefipRegistro13.cpp),
// the worker cursor and walk (nmoxOSefipTrabalhador.cpp), the worker record
// (nmoxOSefipRegistro30.cpp), the FGTS rounding adjustment
// (nmoxOSefipAjusteArred.cpp) and the members still to be built
// (nmoxOSefipPendentes.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumSefip.h"
#include "platform/core/Variant.h"
#include "wagebase/fgts-sefip/nmoxOSefipArred.h"

namespace pl {
class TParams;
class TnAviso;
class TnClientDataSet;
class TnDMClientDataSet;
class TnDMDovodOroza;
class TnFileStreamNotUnicode;
class TnFraProgresso;
}  // namespace pl

// Report object of the report mode (not built: no caller passes one).
class TnrwReport;
// The caller's automatic write-off controller (platform/screens/BaixasAutomaticas.h).
namespace pl {
class TControleBaixasAutomaticas;
}
using pl::TControleBaixasAutomaticas;

// The registration masked for a report: kind 2 "99.999.999/9999-99", any
// other kind characters 3-14 as "99.999.999.999-9". The text is not padded.
std::string FormatarInscricao(std::string_view inscricao, int tipo);
inline std::string FormatarInscricaoRelatorio(std::string_view inscricao, int tipo) {
  return FormatarInscricao(inscricao, tipo);
}
// Sets the seven totals of a group to 0.
void ZerarTotais(double& baseCalcRevSocial, double& remSem13Sal, double& rem13Sal, double& baseCalc13Sal,
                 double& contrSegDevida, double& deposito, double& depContribSoc);
inline void ZerarTotaisSefip(double& a, double& b, double& c, double& d, double& e, double& f, double& g) {
  ZerarTotais(a, b, c, d, e, f, g);
}

// The CNPJ of the payroll software supplier written in record 00: the
// configuration key CNPJFornecedorSefip (14 digits, by default 14 zeros).
std::string CNPJFornecedorSefip();

class TmoxOSefip;
// How the SEFIP screen obtains its generators: a new TmoxOSefip unless a
// factory is set (a test's recording generator). Returns the previous one.
using TnFabricaSefip = std::unique_ptr<TmoxOSefip> (*)();
TnFabricaSefip SetFabricaSefip(TnFabricaSefip fabrica);
std::unique_ptr<TmoxOSefip> NovoGeradorSefip();

class TmoxOSefip {
 public:
  TmoxOSefip();
  virtual ~TmoxOSefip();
  TmoxOSefip(const TmoxOSefip&) = delete;
  TmoxOSefip& operator=(const TmoxOSefip&) = delete;

  // One SEFIP run with the screen's 35 arguments.
  virtual void GenSefip(std::string_view _AEmpresas, std::string_view _AEstabs, int _ACodigoOutEmp,
                std::string_view _AFuncs, std::string_view _ATercs, std::string_view _APastaArq, int _AVersaoValid,
                int _ACodigoBanco, int _ANumeroAgencia, int _ATipoArq, int _ACodigoImposto, int _AVariacaoImposto,
                int _ATipoRecolGPS, bool _AGFipDecl, pl::TDateTime _ADataVctoGFip, pl::TDateTime _ADataRecolGFip,
                pl::TDateTime _ADataRecolGPS, pl::TDateTime _ACompet, int _ACodigoGrupoProc, bool _AOrganograma,
                int _ACodigoFPAS, int _ABuscarPorteEmp, pl::TnFraProgresso* _AProgresso, TnrwReport* _AImpRelat,
                int _AModalidadeArquivo, std::string_view _AFuncsFiltro, int _ARespArq, int _APessoaContato,
                int _ARecolFGTS, TControleBaixasAutomaticas* _DedoveroRudovOrazodevevUvod,
                int _ACodigoPerCalculoAgrupador, pl::TDateTime _ACompetIni, pl::TDateTime _ACompetFim,
                int _AGerarProdutorRural, bool _APodeArredondarValores);

  // FGTS Digital mode: no file; the debits are generated.
  bool EhFGTSDigital() const { return FEhFGTSDigital; }
  void SetEhFGTSDigital(bool v) { FEhFGTSDigital = v; }
  // First of several runs of one FGTS Digital generation.
  bool EhPrimeiraExec() const { return FEhPrimeiraExec; }
  void SetEhPrimeiraExec(bool v) { FEhPrimeiraExec = v; }
  // Collection code the caller asked for in the FGTS Digital mode.
  int CodImpostoOrig() const { return FCodImpostoOrig; }
  void SetCodImpostoOrig(int v) { FCodImpostoOrig = v; }

  // Status of the SEFIP step of the automated calculation for all companies.
  void AtualizarStatusEtapaConfigEmpresasProcessando();
  void AtualizarStatusEtapaConfigEmpresasSemRestricoes();

  int GetTipoArquivoInteger() const;
  // 9 for the Normal Complementar file, else the file type's value.
  int PegaTipoGps() const;
  bool ehImposto650660() const;
  // " T.IDCalculo = <run> ".
  std::string FiltroIDSefip() const;

  std::unique_ptr<pl::TnAviso> FAvisos;
  int FCodigoConfig = 0;
  bool FGerarArqSeparado = false;

  // Run state the screen and the tests read.
  int IDCalculo() const { return FIDCalculo; }
  const std::string& NomeArquivo() const { return ANomeArq; }
  pl::TDateTime GetDataInicial() const { return DataInicial; }
  pl::TDateTime GetDataFinal() const { return DataFinal; }
  const std::string& GetCompetChar() const { return ACompetChar; }
  int CodigoImposto() const { return ACodigoImposto; }

 protected:
  // --- run and file (nmoxOSefip.cpp) ------------------------------------------------
  bool MestreDetalhe();
  virtual void CriaArqTxtList();
  void MontarEstruturaPastaNormal(std::string_view pasta);
  void MontarEstruturaPastaAutomatizada();
  void FinalizaCursores();
  // Writes ALinha, which must be 360 characters, with CR LF unless
  // `ultima`; `registro` and `quem` name the record and the company or
  // worker in the refusal.
  void GravarLinha(std::string_view registro, std::string_view quem, bool ultima = false);
  // The FGTS debit module's part of a company step.
  void PrepararDebitoFGTS();
  void ExecutarDebitoFGTS();

  // --- checks and writing frame (nmoxOSefipValidacao.cpp) ---------------------------
  virtual bool ValidacaoCampos();
  // Every selection list must be codes and ranges.
  void ConferirSelecoes() const;
  std::string GetSelectEmpresa() const;
  void DadosExport();
  // Refuses a file without any company record, naming what it lacked.
  void RecusarSemEmpregador();

  // --- work table (nmoxOSefipTabela.cpp) ---------------------------------------------
  void ExecutarSQLCLCSEFIP(const std::string& select, const std::string& filtro);
  void CarregarDadosTerceiros(const std::string& select);
  std::string GetCommandTextCFGEmpresaKiv() const;
  // The companies of the run: the processing group's, else Empresas.
  std::string EmpresasDaExecucao() const;
  int PegarCodigoTipoCalc() const;

  // --- members built by the next steps (nmoxOSefipPendentes.cpp) -------------------
  // Run preparation and its cursors.
  virtual void InicializaCursores();
  virtual void CarregarCursorMultVinculados();
  virtual void CarregarFuncLocalHistorico();
  virtual void IniciarCursorReg();
  // The notice cursors: with codes 650/660 the only parameter is the run,
  // otherwise the run, DataInicial and DataFinal.
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLAvisoIndenizadoRat(const std::string& select);
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLAvicoIndenizado(const std::string& select);
  // The run's contracts' 13th-salary calculation periods of the type.
  std::unique_ptr<pl::TnClientDataSet> ExecutarSQLFuncPerCalc13(int codigoTipoCalc,
                                                                const std::string& empresas = {});
  virtual std::string PegarRegraDissido() const;
  virtual std::string PegarFiltro13Tipo23() const;
  virtual std::string PegarFiltro13Tipo23Demitido() const;
  virtual std::string ObterFiltroDataInicial() const;
  virtual bool ContratoEhProfessor(int empresa, int contrato);
  virtual bool VerificarEmpresaEhMEI();
  virtual bool VerificarFuncContrMultVinculado(int empresa, int contrato);
  virtual bool VerificarEstabUltimoFuncLocal(int empresa, int contrato, int estab);
  virtual std::string BuscarCodigoPerCalculo(int empresa, int contrato);
  // Records: header, company, closing.
  virtual void RegistroTipo00();
  virtual void InicializaTipo10();
  virtual bool RegistroTipo10();
  virtual bool RegistroTipo10Next();
  // Maternity pay of record 10 in cents: the row's deduction less its 13th-salary
  // part (AValorCalcEv29/AValorCalcEv30, left for record 12) and the deduction
  // of the 13th-salary payroll (AValorImpCalc41 by organogram).
  std::int64_t SalarioMaternidadeAjustado(double deducao);
  virtual void RegistroTipo90();
  // Additional company information, changes and addresses.
  virtual bool RegistroTipo12();
  virtual void InicializaTipo13();
  virtual bool RegistroTipo13();
  virtual void FinalizaTipo13();
  virtual void InicializaTipo14();
  virtual bool RegistroTipo14();
  virtual void FinalizaTipo14();
  // Service takers and works.
  virtual void InicializaTipo20();
  virtual bool RegistroTipo20();
  virtual bool RegistroTipo21();
  virtual bool RegistroTipo20Loop();
  virtual void FinalizaTipo20();
  // Workers and their movements.
  virtual void InicializaTipo30();
  virtual bool RegistroTipo30();
  virtual bool RegistroTipo30Loop();
  virtual void FinalizaTipo30();
  virtual bool RegistroTipo32();
  // Rounding of the FGTS to the validator's total.
  virtual void AtualArredCfeValid();

  // --- movement records 32 (nmoxOSefipMovimento.cpp) --------------------------------
  // The worker walk calls InicializaTipo32 after the worker's record 30,
  // RegistroTipo32 while it returns true, then FinalizaTipo32. It keeps the
  // record 30 line in FLinhaTipo30, the contract in ACodigoFuncContr and the
  // eSocial category in ACategESocialTipo30.
  virtual void InicializaTipo32();
  virtual void FinalizaTipo32();
  std::string GetSQLGeralParaRegistro32() const;
  bool SituacaoEhAcidenteTrabalhoAte15Dias() const;
  bool SituacaoEhAuxilioDoencaAte15Dias() const;
  std::unique_ptr<pl::TnClientDataSet> cTipo32;
  // While the worker cursor is open (InicializaTipo30 to FinalizaTipo30) the
  // movements of every contract of the company are read once per
  // establishment and period, and each worker's cursor is their range.
  void AbrirMovimentosTipo32();
  void FecharMovimentosTipo32();
  bool FMovimentosTipo32Ativo = false;
  std::vector<double> FChaveMovimentosTipo32;  // establishment and period read
  std::unique_ptr<pl::TnClientDataSet> FMovimentosTipo32;
  std::string FLinhaTipo30;
  int ACategESocialTipo30 = 0;

  // --- service takers and works, records 20 and 21 (nmoxOSefipTomador.cpp) ----------
  virtual bool RegistroTipo20Next();
  // The lines of records 00 and 10 as written: records 12 to 32 repeat their
  // fields.
  std::string FLinhaTipo00, FLinhaTipo10;
  std::string AInsFedOutEmpStrOld;
  std::unique_ptr<pl::TnClientDataSet> cTipo20, cReceb02, cReceb03, cINSSComp06, cINSSComp09;

  // --- additional company information, record 12 (nmoxOSefipInfoEmpresa.cpp) ----------
  bool VerificaEhCompetencia2019() const;
  bool VerificaEhProdutorRuralComTribSobreFolha() const;
  bool VerificaEhProdutorRuralComTribSobreComercializacao() const;
  bool VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreFolha() const;
  bool VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreComercializacao() const;
  bool VerificaEhAgroIndustria() const;
  // The commercialization query's amount in cents plus `atual` (field 8).
  std::int64_t BuscarRegistro12_8(const pl::TParams& params, std::int64_t atual);
  std::string GetSqlRecebimentoProdRural(const std::string& filtro) const;
  // The GPS debits of earlier competences collected now, with the condition
  // on the later debit's tax code.
  std::string GetSqlDebitoGPSAnterior(const std::string& condicaoImposto) const;
  std::unique_ptr<pl::TnClientDataSet> cRecEvento18, cRecEvento02, cOutraEmpPgto19, cOutraEmpPgto03, cTerceiroPgto,
      CurRecebimentoProdRural, cINSSComp08, cINSSComp04, cImpostoCalculoFunc01;
  // --- worker walk and record 30 (nmoxOSefipTrabalhador.cpp, nmoxOSefipRegistro30.cpp)
  // Kind and registration of the company as record 10 writes them
  // (positions 3 and 4-17).
  void InscricaoEmpresaTipo10(int& tipo, std::string& inscricao) const;
  // Hands the worker's FGTS to the debit module and moves the worker cursor.
  virtual bool RegistroTipo30Next();
  // The run's contracts of the current establishment that the worker cursor
  // leaves out, each as a warning.
  void AvisarNaoDeclarados();
  bool VerificaFuncionarioAfastadoLicencaMaternidade(int empresa, int contrato);
  bool VerificaFuncionarioAfastadoLicencaMaternidadeNaCompet(int empresa, int contrato);
  bool VerificarFuncionarioAfastadoAuxDoenca(int empresa, int contrato);
  bool VerificarFuncionarioAfastadoAuxDoencaDiasLicMedicaNaCompet(int empresa, int contrato);
  bool VerificarFuncionarioAfastadoAcidenteTrabalho(int empresa, int contrato);
  bool VerificarExistenciaOutrosContratos(int indicador, int empresa, int contrato, std::int64_t remuneracoes);
  bool FuncionarioTemMultiplosRateiosNaCompet(int empresa, int contrato);
  bool EhCategoriaESocialIntermitente() const;
  virtual int FormaGerarBaseInssSefip();
  void VerificarAcumuloRemuneracaoMensal();
  void AcumularRemuneracaoMensal();
  bool VerificarPgtoRemMes13ComIndenizadoForaMes12();
  bool VerificarPgtoRemMes13SemIndenizado();
  bool VerificarDemissaoForaMes12MesmoAnoCompetencia();

  // --- fields -------------------------------------------------------------------------
  bool FEhFGTSDigital = false;
  bool FEhPrimeiraExec = false;
  int FCodImpostoOrig = 0;
  // The FGTS debit module of the current run (kept by the class registry).
  pl::TnDMDovodOroza* FDM = nullptr;
  TnrwReport* Report = nullptr;

  pl::TnSefipTipoArquivo FTipoArquivo = pl::TnSefipTipoArquivo::staNormal;
  int FIDCalculo = 0;
  std::string Empresas, Estabs, Funcs, Tercs, FuncsFiltro;
  std::string AFilIncl, AFuncIncl, ATercIncl, ATpCalcIncl;
  std::string ARegistroAnterior;
  std::string ASQL;
  std::string PastaArq;
  std::string ANomeArq;
  std::string ALinha;
  std::unique_ptr<pl::TnFileStreamNotUnicode> AArqTxt;
  std::string FNomeArqTemp;       // the file being written, renamed after record 90
  bool FArquivoConcluido = false;  // record 90 written and the file complete
  int FRegistros10 = 0;            // company records written by this run
  std::string ACodigoNomeEmp;
  bool FNaoGerarArquivo = false;
  pl::TnFraProgresso* Progresso = nullptr;
  TControleBaixasAutomaticas* FControleBaixasAutomaticas = nullptr;

  pl::TDateTime Compet = 0;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::string ACompetChar;
  pl::TDateTime FCompetIni = 0, FCompetFim = 0;
  int FCodigoPerCalculoAgrupador = 0;

  int ACodigoOutEmp = 0;
  int AVersaoValid = 0;
  int ACodigoBanco = 0, ANumeroAgencia = 0;
  int ACodigoImposto = 0, AVariacaoImposto = 0;
  int ATipoRecolGPS = 0;
  bool GFipDecl = false;
  pl::TDateTime DataVctoGFip = 0, DataRecolGFip = 0, DataRecolGPS = 0;
  int CodigoGrupoProc = 0;
  bool AOrganograma = false;
  int ACodigoFPAS = 0;
  int ABuscarPorteEmp = 0;
  int AModalidadeArquivo = 0;
  int ARespArq = 0, APessoaContato = 0;
  int ARecolFGTS = 0;
  int AGerarProdutorRural = 0;
  bool FPodeArredondarValores = false;
  int FFormaGerarBaseInssSefip = -1;

  std::string ACategDomest;
  pl::TDateTime ADataDomest = 0;
  int AEmpresaAnterior = 0, AEstabAnterior = 0;
  int ACodigoEmpresa = 0, ACodigoEstab = 0;
  bool AEofTipo10 = false, AEofTipo13 = false, AEofTipo14 = false, AEofTipo20 = false, AEofTipo30 = false,
       AEofTipo32 = false;
  bool FIniTipo20 = false;

  // Facts of the current record 10 for the later records.
  int ATotFunc = 0;
  bool FCompTomadorSemGPS = false;
  int APorteEmp = 0;
  std::string AInsFedOutEmpStr;
  bool FCnaeEmpresaPrepond = false;
  pl::TDateTime FDataAlteracaoAtivFederal = 0;
  double AValorCalcEv29 = 0, AValorCalcEv30 = 0, AValorImpCalc41 = 0;

  // Worker cursor and walk (records 13, 14 and 30).
  std::unique_ptr<pl::TnClientDataSet> cTipo13, cTipo14, cTipo30, cTipo30MultiplosRateios;
  std::string AInsFedOutEmpStr2;
  pl::TDateTime FDataAdm = 0, FDataOpcaoFgts = 0;
  int FCategoriaAnterior = 0;
  int ACodigoFuncContr = 0;
  bool FFuncDem = false;
  double ARemMes = 0, ARemMes13 = 0, AValorINSS = 0;
  // FGTS collection indicator (field 12) of the worker's last record 32,
  // read and emptied by the walk after each worker.
  std::string FIndRecolFGTSTipo32;
  // Rounding adjustment: the company's workers with FGTS and their
  // percentage groups, filled by record 30 and emptied by the adjustment.
  std::vector<TDadosPercBase> AListPercBase;
  std::vector<TDadosArredSefip> AListArredSefip;
  std::unique_ptr<pl::TnClientDataSet> cCalcEv17;
  std::unique_ptr<pl::TnDMClientDataSet> FUpdCalculoEvento, FUpdCalculoRateio, FUpdImpostoCalculo, FUpdCalculoProf;

  // Cursors of the run, freed by FinalizaCursores.
  std::unique_ptr<pl::TnClientDataSet> cTipo10, FCurContratoProf, curCFGEmpresaKiv, FCurMultVinculados,
      cFuncLocalUltimo, CFuncPerCalc;
  std::unique_ptr<pl::TnClientDataSet> cAvisoIndenizadoRat, cAvisoIndenizado, curFuncOutroContr, cRescisao1,
      cRescisao2, cRescisao3, CurRescisaoIndeniz13, cRescisao4, cRescisaoRateio, cFGTS13Sal, cFGTS13SalAcidente,
      cImpostoCalculoFunc, cImpostoCalculoFuncRat, FCurEmitGRFC, cFuncPerCalc13, cOutEmp, cAfastLicencaMaternidade,
      cAfastSerMilitarAcidentTrabalho, cAfastAuxDoenca, cAfastSuspContrTrab, cFuncSind;

  // Running totals of the writer, per file, company ("Emp") and category ("Cat").
  double ABaseCalcRevSocial = 0, ARemSem13Sal = 0, ARem13Sal = 0, ABaseCalc13Sal = 0, AContrSegDevida = 0,
         ADeposito = 0, ADepContribSoc = 0;
  double ABaseCalcRevSocialEmp = 0, ARemSem13SalEmp = 0, ARem13SalEmp = 0, ABaseCalc13SalEmp = 0,
         AContrSegDevidaEmp = 0, ADepositoEmp = 0, ADepContribSocEmp = 0;
  double ABaseCalcRevSocialCat = 0, ARemSem13SalCat = 0, ARem13SalCat = 0, ABaseCalc13SalCat = 0,
         AContrSegDevidaCat = 0, ADepositoCat = 0, ADepContribSocCat = 0;

 private:
  void FecharCursores();
  void FecharCursoresTrabalhador() noexcept;
  void LiberarDM() noexcept;
  void DescartarArquivo() noexcept;
};
