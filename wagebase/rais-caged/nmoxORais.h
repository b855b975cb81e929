#pragma once
// The annual RAIS declaration: the location history of the contracts of a
// base year (TControleRais), the establishment prefixes and the small rules
// that the contract rows follow.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class ITreeMessager;
class TnClientDataSet;
class TnFraProgresso;
class TParams;
}  // namespace pl

class TRais;
class TReg1;
struct TReg2;

// A contract of the location history.
struct TRFuncContrato {
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  bool operator<(const TRFuncContrato& o) const {
    return CodigoEmpresa != o.CodigoEmpresa ? CodigoEmpresa < o.CodigoEmpresa : CodigoFuncContr < o.CodigoFuncContr;
  }
};

// One location of a contract: branch, works site or service taker.
struct TRLocal {
  std::int32_t CodigoEstab = 0;
  std::int32_t CodigoOutEmp = 0;  // 0 when the row has none
  std::int32_t TipoOutemp = 0;
  std::int32_t TipoObra = 0;
  pl::TDateTime DataTransf = 0;
  pl::TDateTime DataInicial = 0;
};

// Key of the contracts whose termination-month remuneration was counted.
struct TFuncContrato {
  std::int32_t CodigoEmpresa = 0, CodigoFuncContr = 0, CodigoOutEmp = 0, MesRateio = 0;
  bool operator<(const TFuncContrato& o) const;
};

// Settles, before the contract rows are built, where each contract of the
// history cursor was placed in the base year: fills the gap after a works
// placement with a return to the establishment, sets the start and end of
// every placement and drops the placements before the year's relevant
// history. Only the in-memory cursor changes.
class TControleRais {
 public:
  // The cursor has the columns of the RAIS history query (CodigoEmpresa,
  // CodigoEstab, CodigoFuncContr, DataTransf, CodigoOutEmp, TipoAdmRais,
  // TipoAfastRais, TipoOutEmp, TipoObra, DataFinal, TipoTransf, DataAdm,
  // DataInicial, DataTransfAlterar); without an index beginning with company
  // and contract it is indexed by company, contract, DataInicial, DataTransf.
  void Processar(int ano, pl::TnClientDataSet& dataSet);

 private:
  void CarregaContratos();
  void ProcessarContrato(const TRFuncContrato& c);
  void AdicionarLocalEmPeriodoSemInformacao(const TRFuncContrato& c);
  void AjustarLocacoes(const TRFuncContrato& c);
  void AJustarTodasDataTransf(const TRFuncContrato& c);
  void EliminarDesnecessarios(const TRFuncContrato& c);
  void DeletarAbaixoDe(pl::TDateTime data);
  TRLocal PegarLocal() const;

  bool DatasetEhObra() const;
  bool DatasetEhTomador() const;
  bool MesmoAno() const;
  bool MesmoCodigoEstab() const;
  bool LocacaoTerninaAno() const;
  bool LocacaoTerninaAnoAnterior() const;
  bool LocacaoIniciaAnoAnt() const;
  bool ProxLocalEhAMesmaLocacao() const;
  bool TrocouEstabAnoAnteriorOuPrimeiroDiadoAno() const;
  bool EhObraELocacaoIniciaNoInicioDoAno() const;
  bool EhObraELocacaoIniciaAnoAntEFinalizaNoAnoOuPosterior() const;
  bool EhObraELocacaoTerminaAnoAnterior() const;
  bool EhObraELocacaoTerminaAnoAnteriorETemAMesmaObraHistAnt() const;
  bool LocacaoObraEhOMesmoTomadorQueOAnterior() const;
  bool LocacaoObraOuTrocaFilialComecaNoPrimeiroDiadoAno() const;
  bool RegraTrocouObraParaTomador() const;
  bool RegistroValido() const;

  TRLocal FUltimoLocal;
  TRLocal FHistLocalProx;
  pl::TnClientDataSet* DataSet = nullptr;
  std::map<TRFuncContrato, int> FContratos;
  pl::TDateTime FPrimeiroDiaAno = 0;
  int FAno = 0;
};

// A contract left out of the declaration because it had no values.
struct TSemMovimento {
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoFuncContr = 0;
  std::string NomeFunc;
};

// Overtime totals of a contract by union-contribution kind, filled by the
// contract routine.
struct TMovtoHoras {
  std::int32_t TipoGRCS = 0;
  std::int32_t TotalHoras = 0;
  double TotalValor = 0;
  std::int32_t TotalHorasDet = 0;
  double TotalValorDet = 0;
};

// A location period of a contract row (an empty end is 0).
struct TPeriodoLocacao {
  pl::TDateTime Inicio = 0;
  pl::TDateTime Fim = 0;
};

// The RAIS run of a base year: deletes the base year's RAISREG1 rows to be
// rebuilt, walks the establishments and their monthly FGTS bases, adds one
// establishment record per establishment and per service taker or works,
// hands each contract to GerarRaisContrato and returns the data object.
//
// Transactions: the deletion and the gathering run in transaction 1, nested
// in the caller's when one is open (the caller's commit then decides, so the
// RAIS screen stores the new rows in the same transaction); without one the
// run commits at its end. A failure, and the stop for contracts without CTPS
// history, roll the deletion back.
class TmoxORais {
 public:
  TmoxORais();
  virtual ~TmoxORais();
  TmoxORais(const TmoxORais&) = delete;
  TmoxORais& operator=(const TmoxORais&) = delete;

  bool TemObra = false;
  std::vector<std::string> PendenciaEmDocumentoObrigatorio;

  // `gerar`: 1 "Não Enviadas", 0 "Enviadas", 2 "Todas". Raises after
  // rolling back on failure (the object is then freed).
  std::unique_ptr<TRais> GerarRais(int anoBase, int codigoGrupoProc, const std::string& codigoEmpresa,
                                   pl::TnFraProgresso* progresso, pl::ITreeMessager* msgLista, int gerar);

  // The next establishment prefix ("00" .. "09", "0A" .. "0Z", "10" ...),
  // stored as the current one.
  std::string IncrementarPrefixo();
  const std::string& Prefixo() const { return FPrefixo; }
  void SetPrefixo(std::string prefixo) { FPrefixo = std::move(prefixo); }

  // --- the run's establishments ------------------------------------------------------
  // Company filter of the run: the interval condition on em.CodigoEmpresa
  // over the run's companies, and, with a group, over the typed companies too.
  static std::string MontarFilterEmp(const std::string& empresasGrupo, const std::string& empresasDigitadas,
                                     int codigoGrupoProc);
  // The establishments to declare (one row per establishment, ordered by
  // company and establishment); `gerar` 2 all, 1 those of companies without
  // a delivered declaration of the year, 0 those without an undelivered one.
  static std::string PegarSQLCurTipo1(int gerar, int anoBase, pl::TDateTime primeiroDia, pl::TDateTime ultimoDia,
                                      const std::string& filtroEmpresas);
  // Accident, military-service and similar events of the contracts in the
  // period (company, contract, competence, structure, value), and the same
  // over the apportioned results (with the other company).
  static std::string PegarSQLAcidenteTrabServMilitar(pl::TDateTime dataInicial, pl::TDateTime dataFinal,
                                                     const std::string& filtroEmpresas);
  static std::string PegarSQLAcidenteTrabServMilitarRat(pl::TDateTime dataInicial, pl::TDateTime dataFinal,
                                                        const std::string& filtroEmpresas);
  // The location history of the contracts of the year (`%0:s` takes the
  // condition on FL.CodigoEmpresa); parameters pDataInicial and pDataFinal.
  static std::string PegarSQLHistoricoLocal();
  // The history as the run prepared it (indexed by company, establishment,
  // contract, DataTransf, other company, admission type), and its clone by
  // company, contract, establishment, DataTransf, DataFinal.
  pl::TnClientDataSet* HistoricoLocal() const { return ACurFuncLocal.get(); }
  pl::TnClientDataSet* HistoricoLocalPorContrato() const { return ACloneFuncLocal.get(); }
  // The run's first and last day and its shared parameter list (company,
  // establishment, dates, event 5002), for `anoBase`.
  void PrepararParametros(int anoBase);
  pl::TParams& Parametros() { return *FParams; }
  // Appends an establishment record to FRais from the current row of
  // ACurTipo1 and makes it the current one.
  void AdicionarEstabelecimento(int semMovimento, const std::string& prefixo, std::int64_t inscricao,
                                std::int64_t inscricaoOutEmp, int tipoInscrOutEmp, int codigoOutEmp);
  int IndiceEstabelecimento() const { return FIndiceEstab; }

  // --- state of the walk that the contract routine reads ---------------------------
  // The monthly movement of the establishment (current row: the contract's
  // last row) and the contract's month accumulators (index 0 = January).
  pl::TnClientDataSet* Movimento() const { return FMovto.get(); }
  const double* BaseFGTSMes() const { return FBaseFGTS; }
  const double* BaseFGTS13Tipo23() const { return FBaseFGTS13Tipo23; }
  const double* BaseFGTS13() const { return FBaseFGTS13; }
  std::map<std::string, TSemMovimento> FMovimento;
  // Overtime of the contract being processed; emptied at each contract.
  std::map<std::string, TMovtoHoras> FHoraExtra;

  // --- rules of the contract row ---------------------------------------------------
  static bool EhObra(int tipoOutEmp, int tipoObra);
  static bool EhTomador(int tipoOutEmp, int tipoObra);
  static int GetQtdLocacaoNoMes(const std::vector<TPeriodoLocacao>& periodos, int mes, int ano);
  static int GetQtdDiasLocacaoNoMes(const std::vector<TPeriodoLocacao>& periodos, int mes, int ano);
  static bool EhUtimaLocacaoNoMes(pl::TDateTime data, const std::vector<TPeriodoLocacao>& periodos, int mes);
  static pl::TDateTime DataFim(pl::TDateTime data, pl::TDateTime limite);
  static pl::TDateTime DataIniAfast(pl::TDateTime data, pl::TDateTime limite);
  static bool GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(pl::TDateTime fimPeriodo, pl::TDateTime dataDemissao);
  bool GetJaCalculoSalarioResc(const TFuncContrato& chave) const;
  // Read the contract cursor ACurFunc by position.
  int PegarDeficiencia() const;
  int PegarInformacaoCargaHorariaSemanal() const;
  bool GetFuncionarioIntermitente() const;
  std::string PegarInformacaoTrabalhoIntermitente() const;
  std::string PegarInformacaoTrabalhoParcial() const;
  std::string PegarInformacaoTeleTrabalho() const;
  std::string PegarInformacaoAprendizGravida(int codigoEmpresa, int codigoFuncContr) const;
  // Key searches on a termination-event cursor indexed by contract, other
  // company and structure (apportioned) or by contract and structure.
  static bool TemEventoFGTSNormalOuGRFCRateio(pl::TnClientDataSet& cursor, int contrato, int outEmp);
  static bool TemEventoFGTSGRFCSobreFeriasRateio(pl::TnClientDataSet& cursor, int contrato, int outEmp);
  static bool TemEventoFGTSNormalOuGRFCSemRateio(pl::TnClientDataSet& cursor, int contrato);
  static bool TemEventoFGTSGRFCSobreFeriasSemRateio(pl::TnClientDataSet& cursor, int contrato);

  // Cursors of the run that the rules read (the contract routine opens
  // ACurFunc, one row for the contract).
  std::unique_ptr<pl::TnClientDataSet> ACurFunc, ACurTipoContrato, ACurEstabilidade;
  // The contract row the rules read: ACurFunc, or the company's rows of the
  // year ranged on the contract.
  const pl::TnClientDataSet& Func() const { return FFunc ? *FFunc : *ACurFunc; }
  // The establishments of the run and the per-establishment cursors of its
  // record.
  std::unique_ptr<pl::TnClientDataSet> ACurTipo1, ACurNumerProp, ACurDataBase, ACurGRCSEmp;
  TRais* FRais = nullptr;                 // the run's data object
  pl::ITreeMessager* MsgLista = nullptr;  // the caller's message tree
  std::map<TFuncContrato, int> FCalcRemuneracaoMesDemissao;

 protected:
  // The contract rows of the contract of the movement's current row, under
  // the establishment record `indiceEstab`.
  virtual void GerarRaisContrato(int indiceEstab);

 private:
  void CriarCopiaMovimento();
  void IncluirFuncionariosSemImposto();
  void PercorrerMovimento(std::int64_t inscricao);
  void ZerarAcumuladores();
  void LiberarCursores();
  // The cursors of the contract rows, per establishment.
  void AbrirCursoresContrato();

  // --- the contract routine ----------------------------------------------------------
  struct TPeriodo;
  struct TValores13;
  bool LocalPertenceAoRegistro(const TReg1& reg1, int semImposto);
  bool TemAfastamentoNoPeriodo(pl::TDateTime inicio, pl::TDateTime fim);
  // Whether the history row under the cursor continues the works or
  // service-taker location that started on `inicioAtual` (its running end
  // `fimCorrente`, 0 while only that row was taken).
  bool LocalContinuaPeriodo(const TReg1& reg1, int tipoOutemp, int tipoObra, pl::TDateTime inicioAtual,
                            pl::TDateTime fimCorrente);
  bool TemLocalPosteriorEmOutroEstab(int estab, pl::TDateTime data, TPeriodo* aplicar);
  void Rescisao(const TReg1& reg1, TReg2& r, TPeriodo& p, const std::vector<TPeriodoLocacao>& locacoes,
                TValores13& v);
  void Remuneracoes(const TReg1& reg1, TReg2& r, const TPeriodo& p, const std::vector<TPeriodoLocacao>& locacoes,
                    TValores13& v);
  void HorasEContribuicoes(const TReg1& reg1, TReg2& r, const TPeriodo& p,
                           const std::vector<TPeriodoLocacao>& locacoes, std::int64_t cnpjSind);
  void Afastamentos(TReg2& r, const TPeriodo& p);
  double ValorRescisaoKind5(pl::TnClientDataSet& c, int contrato, bool rateio);
  int Cabecalho(int& no, const char* texto);

  std::unique_ptr<TControleRais> FControleRais;
  // "Funcionario13" for every contract of a company at the year's end (read
  // once per company; a period ending before December still asks for its
  // own row), the company it holds and the cursor in use.
  std::unique_ptr<pl::TnClientDataSet> ACurFuncEmpresa;
  int FFuncEmpresa = -1;
  pl::TnClientDataSet* FFunc = nullptr;
  std::unique_ptr<pl::TnClientDataSet> ACurTipo2, ACurAutitoriaRescisao, FMovto, AcurAfast;
  // Accident and military-service events, plain and apportioned, with the
  // positions of CODIGOESTRUT and VALOREVENTO.
  std::unique_ptr<pl::TnClientDataSet> ACurAcidente, ACurAcidenteRat, ACurFuncLocal, ACloneFuncLocal;
  // Minimum wages of the INSS tables and the unions, for the contract rows.
  std::unique_ptr<pl::TnClientDataSet> ACurTabelaINSS, ACurSind;
  // Per establishment: contracts taxed for another company, terminations,
  // their indemnities, events (plain and apportioned, and the same by
  // structure), fine and apportioned FGTS, the salary sums, the 13th
  // advances outside the termination period and the hours events.
  std::unique_ptr<pl::TnClientDataSet> ACurImpostoCalc, ACurRescisao, ACurRescisaoAPI, ACurRescisaoEv, ACurRescisaoRat,
      ACurRescisaoEvEstrut, ACurRescisaoRatEstrut, ACurRescisaoEvMulta, ACurRescisaoRatDim, ACurSUMValEvento,
      ACurAdiantDecDifMesResc, ACurHorasEvento, ACurHorasRateio, ACurHorasRateioDim, ACurOutraEmpresa,
      ACurAfastFuncLocal;
  // What earlier location records of the same month received.
  double FRemunDada[12] = {}, FParcDada = 0, FAdtoDada = 0;
  // Message headings of the contract rows, created once per run.
  int FNoSemLocal = 0, FNoSemRateio = 0, FNoSindicato = 0, FNoHoras = 0;
  int ixAcidEstrut = -1, ixAcidValor = -1, ixAcidRatEstrut = -1, ixAcidRatValor = -1;
  pl::TnFraProgresso* Progresso = nullptr;
  double FBaseFGTS[12] = {}, FBaseFGTS13Tipo23[12] = {}, FBaseFGTS13[12] = {};
  std::string FPrefixo = "00";
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  std::unique_ptr<pl::TParams> FParams;
  int FIndiceEstab = -1;
  // Size class of a company at a date, fetched once per company and date.
  int FPorteEmpresa = -1;
  pl::TDateTime FPorteData = 0;
  int FPorteClasse = 0;
};
