#pragma once
// Pre-calculation of hours: how every day of the period is spent by the
// current employee, and the minutes per situation type, before the events.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

class TCalculoContainer;

// A worked day of an intermittent contract.
struct TDataHoraTrabalhadaIntermitente {
  pl::TDateTime DiaTrabalhado = 0;
  std::int32_t HorasTrabalhadas = 0;
};

namespace pl {
class TnClientDataSet;
}

class TmoxOPreCalculo {
 public:
  static constexpr int MaxDiasPeriodo = 32;
  static constexpr int MaxDiasEscala = 102;

  // A day of the schedule window (not the outside day entry of the same name).
  struct TDadosEscala {
    TTipoHorarios TipoHorario = thNone;
    std::int32_t CodigoEscala = 0;
    std::int32_t HorasDiurnas = 0;
    std::int32_t HorasNoturnas = 0;
    std::int32_t CargaDiaria = 0;
    std::int32_t HorasIntraJornadaDiurna = 0;
    std::int32_t HorasIntraJornadaNoturna = 0;
    pl::TDateTime DataEscala = 0;
    std::int32_t CodigoHorario = 0;
  };

  TmoxOPreCalculo() = default;
  ~TmoxOPreCalculo();
  TmoxOPreCalculo(const TmoxOPreCalculo&) = delete;
  TmoxOPreCalculo& operator=(const TmoxOPreCalculo&) = delete;

  TCalculoContainer* Container() const { return FContainerObj; }
  void SetContainer(TCalculoContainer* container) { FContainerObj = container; }

  // Runs the pre-calculation of the container's current employee.
  void Calcular();
  // Frees the entries of the day lists 1..32 and zeroes the monthly workload.
  void LimparDados();
  // Entry at 0-based position indice of day list dia (1..32); null when the
  // list is empty.
  TDadosPreCalc* GetDados(int dia, int indice) const;
  // Highest position of day list dia; -1 when it is empty.
  int GetHighPeriodo(int dia) const;

  TDadosSituacao* GetHoraSituacao(TnTipoSit tipoSit);
  TDadosSituacaoTipoAula* GetHoraSituacaoTipoAula(TnTipoSit tipoSit, int codigoProfTipoAula);
  double GetHoraSituacaoPeriodo(const std::vector<TnTipoSit>& tiposSit, pl::TDateTime dataInicial,
                                pl::TDateTime dataFinal, const std::vector<pl::TDateTime>& dataIgnorar,
                                bool diurnas);
  double GetHoraSituacaoPeriodoTipoAula(int codigoProfTipoAula, pl::TDateTime dataInicial,
                                        pl::TDateTime dataFinal,
                                        const std::vector<pl::TDateTime>& dataIgnorar, bool diurnas);
  std::int32_t GetTotalHorasDiurnas();
  std::int32_t GetTotalHorasNoturnas();
  std::int32_t GetTotalHorasDiurnasIndenizadas();
  std::int32_t GetTotalHorasNoturnasIndenizadas();
  std::int32_t GetTotalHorasDiurnasTipoAula(int codigoProfTipoAula);
  std::int32_t GetTotalHorasNoturnasTipoAula(int codigoProfTipoAula);
  std::int32_t GetTotalHorasDiurnasIndenizadasTipoAula(int codigoProfTipoAula);
  std::int32_t GetTotalHorasNoturnasIndenizadasTipoAula(int codigoProfTipoAula);
  std::int32_t GetHoraInicio() const { return FHoraInicio; }
  std::int32_t GetHoraFinal() const { return FHoraFinal; }
  void GerarDadosTipoAula();
  void CalcularHoraProfAntigo();
  pl::TDateTime PegarDataAvisoPrevio();
  int ConsideraSituacaoDiaNoSaldoDeSalario(int codigoSit);
  bool GerarTipoSit94();

  // ---- Steps of the calculation, shared by its parts ---------------------
  // "Pré-Cálculo: " followed by the filled format.
  static std::string Erro(std::string_view formato, const std::vector<pl::Variant>& argumentos = {});
  // Type of a company situation code (0 when missing or not a number).
  int PegarTipoSit(int codigoSit);
  bool AdmNaData(pl::TDateTime data) const { return data >= FDataAdm; }
  bool DemNaData(pl::TDateTime data) const { return FDataDem != 0 && data > FDataDem; }
  static std::int32_t ZeroSeNegativo(std::int32_t valor) { return valor > 0 ? valor : 0; }
  void IniciarVariaveis(pl::TnClientDataSet* cursorEscala);
  void CalculoNormal();
  void CalculoFerias();
  void CalculaIntermitente();
  bool AcumularSitDiurnas(TnTipoSit tipoSit) const;
  bool AcumularSitNoturnas(TnTipoSit tipoSit) const;
  bool AcumularSitDiurnasIndenizadas(TnTipoSit tipoSit);
  bool AcumularSitNoturnasIndenizadas(TnTipoSit tipoSit);

  // Schedule window, holidays and monthly workload.
  void CriarEscala(pl::TnClientDataSet* cursorEscala);
  void PosicionarEscala(int codigoEscala, pl::TDateTime data);
  pl::TDateTime ProximaEscala(pl::TnClientDataSet* cursorEscala, pl::TDateTime data);
  pl::TDateTime DiaFeriado(pl::TDateTime data);
  // On return `inicio` holds the day-time minutes and `fim` the night-time ones.
  void HorasEscala(std::int32_t& inicio, std::int32_t& fim);
  bool ContinuaHorarioNoturnoHoraLimite(std::int32_t inicio, std::int32_t limite) const;
  std::int32_t HorasDiurnasSemana(pl::TDateTime segunda, bool usarAcumulado);
  std::int32_t HorasNoturnasSemana(pl::TDateTime segunda, bool usarAcumulado);
  std::int32_t HorasSemana(pl::TDateTime segunda, bool usarAcumulado);
  void CarregarHorasSemana(pl::TDateTime data, pl::TnClientDataSet* cursor, bool usarAcumulado);
  bool PorEscala(int codigoSit);
  void ConfiguraHorasUteis();
  void CalcularCargaHoraMensal();
  void CalculaCargaHorariaMensalAbono();
  static int DiaDaSemana(pl::TDateTime data);
  static pl::TDateTime Segunda(pl::TDateTime data);
  static pl::TDateTime Domingo(pl::TDateTime data);
  int DiaProporcionalEscala(pl::TDateTime data) const;
  void EncontrarIndicesSegundaDomingo(pl::TDateTime data, pl::TDateTime dataFinal, int indiceDia, int& primeiro,
                                      int& ultimo) const;
  int PegarDiaDoMesPeloDiaEscala(int indiceEscala) const;

  // Leaves and absences by the hour.
  void VerificarAfastamentos();
  void VerificarSituacaoLicMat();
  void HorasAfast(int diaEscala, std::int32_t inicio, std::int32_t fim, std::int32_t& diurnas,
                  std::int32_t& noturnas);
  void HorasAfastInicial(int diaEscala, std::int32_t inicio, std::int32_t& diurnas, std::int32_t& noturnas);
  void HorasAfastFinal(int diaEscala, std::int32_t fim, std::int32_t& diurnas, std::int32_t& noturnas);
  bool VerificarDesconsiderarHorasNormais(int dia, int indice, TnTipoSit tipoSit, int codigoSit);
  bool FuncionarioIniciouOUFinalizouAfastamentoLicencaMedicaPrimeiroDiadoMes();
  bool TemIniFimAfast(pl::TDateTime primeiro, pl::TDateTime ultimo);
  TnTipoSit PegarTipoSituacaoAfastamentoOuSuspensao(int primeiro, int ultimo) const;
  static int InverterSeForFalta(TnTipoSit tipoSit);
  int PegarTipoSituacaoFeriasouAfastamento(TDadosSituacao* situacao);
  bool TipoSituacaoEhFerias(int codigoSit);
  bool ConsiderarDSRAfastamento(int codigoSit);

  // Steps of the daily walk, vacation, termination, teacher and intermittent
  // hours, built with those calculations.
  void AcumularHorasEmCadaDia();
  // Weekly rest lost by absences and leaves.
  void CalcularFaltas(std::int32_t& diurnas, std::int32_t& noturnas, bool& perdeDSR);
  bool VerificaSeEstaDeFeriasNoDSR();
  void PerdeDSRFaltas(pl::TDateTime dia, pl::TDateTime dataFinal, int indiceDia, bool perdeFaltas,
                      std::int32_t semanaDiurnas, std::int32_t semanaNoturnas, std::int32_t faltasDiurnas,
                      std::int32_t faltasNoturnas);
  void CalcularPerdasFaltas(std::int32_t faltasDiurnas, std::int32_t faltasNoturnas);
  bool AddAfastamentoDSRPerde(int codigoSit, TTipoHorarios tipoHorario);
  void CalcularHorasRescisao();
  void CalcularHoraProfNovo();
  void CalcularTotaisHoras();
  void AjustarHorasFaltasExcesso();
  void AcumularHorasFeriasEmCadaDia();
  void CalcularFerias();
  // The class types' vacation, abono and real workload minutes of the
  // receipts of the acquisition period in hand (class-type calculation).
  void CalcularFeriasProfessor();
  // Adds to diurnas (structure prefix "xx.xx.01") or noturnas the references
  // of the calculated events of the prefix in the competences primeira to
  // ultima (a supplementary calculation only by its difference), and their
  // competences (whole day numbers) to the list.
  void TotalMediaFerias(const std::string& prefixo, pl::TDateTime primeira, pl::TDateTime ultima,
                        std::int32_t& diurnas, std::int32_t& noturnas, std::vector<long>& competencias);
  std::int32_t PegarHorasDeSaldoDeSalario();
  std::int32_t PegarHorasFeriasSaldoSalario();
  void CalcularDSRTotalMes(pl::TDateTime compet, TnTipoSit tipoSit, std::int32_t& totalDias,
                           std::int32_t& totalDSR);
  void AcumularVariaveisdeHoras();
  std::int32_t PegarHorasDiaJaAcumulado(pl::TDateTime segunda, pl::TDateTime dia);
  std::int32_t PegarHorasDiaJaAcumuladoNoturna(pl::TDateTime segunda, pl::TDateTime dia);
  int PegarDiasConvocacaoIntermitente();
  // The walk of an intermittent worker and the weekly rest of the month.
  void CalcularConvocacaoIntermitente();
  void CalcularDSRIntermitente();
  // The day walk; with convocation dates, that of an intermittent worker.
  void PercorrerDias(const std::set<pl::TDateTime>* convocacao);
  void SetDataContratoProf();
  void CalculaCargaHoraTipoAula();
  // Teacher schedule minutes of the current class type between two dates,
  // inside the period.
  void CarregarTipoAulaPelaEscala(TDadosSituacaoTipoAula& horas, pl::TDateTime primeiro, pl::TDateTime ultimo);
  void AplicarDSR(TDadosSituacaoTipoAula& horas);
  bool ExisteResilicaoNaCompet();
  // Vacation and abono minutes of the class type on which the contract
  // cursor stands.
  void CalcularFeriasProfTipoAula();

  // ---- State, in declaration order ---------------------------------------
  std::int32_t FCodigoSitLicencaMed = 0;
  std::int32_t FCodigoSitLicencaMedCovid19 = 0;
  std::int32_t FSituacaoFunc = 0;
  std::int32_t FDiasLicenMedica = 0;
  std::int32_t FDiasNoMesProf = 0;
  TnTipoSit FCodigoTipoSit = tntsTrabalhando;
  pl::TDateTime FDataAfastInicial = 0;
  pl::TDateTime FDataAfastFinal = 0;
  pl::TDateTime FDataAfast = 0;
  pl::TDateTime FDataFimCalculoProf = 0;
  pl::TDateTime FDataIniCalculoProf = 0;
  std::vector<pl::TDateTime> FDataDesconsiderar;
  pl::TDateTime FDataInicioCalculoHoras = 0;
  pl::TDateTime FDataFimCalculoHoras = 0;
  pl::TDateTime FDataInicialCalculo = 0;
  pl::TDateTime FDataFinalCalculo = 0;
  pl::TDateTime FSegunda = 0;
  pl::TDateTime FDomingo = 0;
  pl::TDateTime FDataDem = 0;
  pl::TDateTime FDataAdm = 0;
  std::int32_t FHorasAfastDiurna = 0;
  std::int32_t FHorasAfastNoturna = 0;
  std::int32_t FTotalHorasDiurnasSemana = 0;
  std::int32_t FTotalHorasNoturnasSemana = 0;
  std::int32_t FTotalHorasSemana = 0;
  std::int32_t FTotalHorasFaltasDiurnas = 0;
  std::int32_t FTotalHorasFaltasNoturnas = 0;
  std::int32_t FHorasDiurnasFeriasRescisao = 0;
  std::uint16_t FDia = 0;
  double FHorasNormaisControle = 0;
  double FAvosDiasFeriasIndenizado = 0;
  double FAvosDiasFeriasProporc = 0;
  std::array<std::vector<TDadosHorarios>, MaxDiasEscala + 1> Horarios;  // 1..102
  std::int32_t FLicRemColet = 0;
  std::int32_t FLicRemColetDiurno = 0;
  std::int32_t FLicRemColetNoturno = 0;
  std::int32_t FPerdeDSRFaltas = 0;
  std::int32_t FDiaEscala = 0;
  std::int32_t FEscalaMensalHor = 0;
  bool FPerdeDSRAFaltas = false;
  bool FTemLicRemColet = false;
  bool FPerdeDSRAfast = false;
  bool FPagaFeriadoDSR = false;
  bool FHorasNot5230 = false;
  std::int32_t FPagAfastMensalista = 0;
  std::int32_t FDiasCalculo = 0;
  std::int32_t FCargaReal = 0;
  std::int32_t FCargaIdeal = 0;
  bool FContinuaNoturnaHoraLimite = false;
  bool FDiasNormaisInicioMes = false;
  // Day lists 1..32 (index 0 unused); entries owned by the lists.
  std::array<std::vector<std::unique_ptr<TDadosPreCalc>>, MaxDiasPeriodo + 1> FDiaPeriodoCalculo;
  std::int32_t FHoraInicioExp = 0;
  std::int32_t FHoraFinalExp = 0;
  // Records of situations 92, 93 and 91 in the container; not owned.
  TDadosSituacao* FDSRAfastamento = nullptr;
  TDadosSituacao* FDSRAfastamentoPerde = nullptr;
  TDadosSituacao* FAfastamentoPerde = nullptr;
  bool FPermitirFaltasExcesso = false;
  bool FControlarAbonoPorHoras = false;
  bool FCalcularNoturna = false;
  std::int32_t FDiasTotalMesProf = 0;
  std::int32_t FSepararDSRMensFer = 0;
  std::int32_t FHorasSaldoDeSalario = 0;
  std::int32_t FHorasFeriasSaldoSalario = 0;
  // Cached totals; -1 means not yet computed.
  std::int32_t FTotalHorasNoturnas = -1;
  std::int32_t FTotalHorasNoturnasIndenizadas = -1;
  std::int32_t FTotalHorasDiurnas = -1;
  std::int32_t FTotalHorasDiurnasIndenizadas = -1;
  bool FTemInicioFimAfastamento = false;
  std::int32_t FTotaDSRDiaMes = 0;
  std::int32_t FTotalDiaMes = 0;
  std::array<TDadosEscala, MaxDiasEscala + 1> FEscala;  // 1..102
  std::array<TDadosEscala, MaxDiasEscala + 1> FEscalaHoras;
  std::int32_t FTotalDiaMesAnterior = 0;
  std::int32_t FTotaDSRDiaMesAnterior = 0;
  // Teacher day entries: date -> class type -> entry.
  std::map<pl::TDateTime, std::map<int, std::unique_ptr<TDadosPreCalcProf>>> FDiaPeriodoCalculoProf;
  std::int32_t FHoraLimite = 0;
  std::int32_t FContinuaHorarioNoturno = 0;
  std::int32_t FHoraInicio = 0;
  std::int32_t FHoraFinal = 0;
  std::uint16_t FTotalDiaFolga = 0;
  std::uint16_t FTotalDiaCompensado = 0;
  bool FAfastadoLicencaMaternidade = false;
  std::unique_ptr<std::vector<TDataHoraTrabalhadaIntermitente>> FListaDiasTrabalhadosIntermitente;
  std::int32_t FCargaHoraMensal = 0;
  std::int32_t FCargaHoraMensalReducao = 0;
  std::int32_t FCargaHoraMensalFerias = 0;
  std::int32_t FCargaHoraMensalReal = 0;
  std::int32_t FCargaHoraMensalAbono = 0;
  std::uint16_t FTotalDiaDSR = 0;
  std::uint16_t FTotalDiaNormal = 0;
  std::uint16_t FTotalDiaDSRPerde = 0;
  std::uint16_t FTotalDiaNormalPerdeDSR = 0;
  std::uint16_t FTotalDiaDSRFeriado = 0;
  std::uint16_t FTotalDiaDSR2 = 0;
  std::uint16_t FTotalDiaDSRPerde2 = 0;
  std::uint16_t FTotalDiaNormalPerdeDSR2 = 0;
  std::uint16_t FTotalDiaDSRFeriado2 = 0;
  TCalculoContainer* FContainerObj = nullptr;  // the owning container
};
