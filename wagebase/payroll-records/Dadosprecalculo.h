#pragma once
// Day entries and hours per situation of the pre-calculation of hours.
// Hours are whole minutes; dates hold whole days.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"

// Situation type of a day or of an hours record (16-bit code).
enum TnTipoSit : std::uint16_t {
  tntsSemTipoSitDefinido = 0,
  tntsTrabalhando = 1,
  tntsFerias = 2,
  tntsAuxilioDoenca = 3,
  tntsAcidenteDeTrabalho = 4,
  tntsServicoMilitar = 5,
  tntsLicencaMaternidade = 6,
  tntsRescisao = 7,
  tntsLicencaSemRemuneracao = 8,
  tntsLicencaRemunerada = 9,
  tntsLicencaMedica = 10,
  tntsMandatoSindical = 11,
  tntsTransferenciaParaOutraFilial = 12,
  tntsTransferenciaParaOutraEmpresa = 13,
  tntsLicencaMaternidadeDeducaoGPS = 14,
  tntsPremioFerias = 15,
  tntsCasamento = 16,
  tntsFalecimento = 17,
  tntsLicencaPaternidade = 18,
  tntsDoacaoDeSangue = 19,
  tntsComparecimentoEmJuizo = 20,
  tntsProvasdeVestibular = 21,
  tntsSaidaAntecipada = 22,
  tntsSaidaIntermediaria = 23,
  tntsAtestado = 24,
  tntsHorasSobreAviso = 25,
  tntsLicencaMaternidadeProrrogacao = 26,
  tntsSuspensao = 27,
  tntsLicencaPaternidadeProrrogacao = 28,
  tntsAcompanhamentoMembroFamiliar = 30,
  tntsLicenMatAborNaoCriminoso = 37,
  tntsLeiMariaPenha = 40,
  tntsRepresentanteSindical = 43,
  tntsAuxilioDoencaCovid19 = 47,
  tntsLicencaMedicaCovid19 = 48,
  tntsFeriasIndenizadas = 71,
  tntsAvisoPrevioTrabalhado = 72,
  tntsAvisoPrevioProporcional = 73,
  tntsSobreAvisos = 74,
  tntsSaidaAntecipadaPreCalculo = 75,
  tntsSaidaIntermediariaPreCalculo = 76,
  tntsAtestadoDigiMovVariavel = 77,
  tntsHorasJustificadas = 78,
  tntsHorasIntraJornada = 79,
  tntsAvisoPrevioIndenizado = 80,
  tntsAvisoReavido = 81,
  tntsEstabilidade = 82,
  tntsFimContratoEmpresa = 83,
  tntsFimContratoEmpregado = 84,
  tntsFeriasVencidasRescisao = 85,
  tntsFeriasProporcionaisRescisao = 86,
  tntsDSRSaldoSalarioIndenizado = 87,
  tntsDSRAposAvisoIndenizado = 88,
  tntsAbonoFerias = 90,
  tntsAfastamentoQuandoSituacaoPerdeDSR = 91,
  tntsDSRAfastamento = 92,
  tntsDSRAfastamentoPerde = 93,
  tntsDSRFeriado = 94,
  tntsDSRFaltaSeparado = 95,
  tntsDSRNormalSeparado = 96,
  tntsDSRNormal = 97,
  tntsDSRFaltas = 98,
  tntsFaltas = 99,
  tntsDSRSuspensao = 100,
  tntsDSRSuspensaoSeparado = 101,
  tntsDSRFeriadoSeparado = 102,
  tntsFaltasNaoPerdeFerias = 103,
  tntsFaltasInjustificadas = 104,
  tntsFaltasPerdeAssiduidade = 105,
  tntsCargaHorariaProfessores = 106,
  tntsDSRTotalMes = 110,
  tntsDSRTotalMesAnterior = 111,
  tntsdicionalNoturnoLancado = 112,
  tntsIntermitente = 113,
  tntsOciosoIntermitente = 114,
  tntsOciosoIntermitenteFeriado = 115,
  tntsDSRAvisoPrevio = 116,
  tntsLicencaMedicaConcessao = 117,
  tntsCargaHorariaRealProfessores = 118,
  tntsOutrosTempSit = 999,
};

// Kind of a schedule day.
enum TTipoHorarios : std::uint8_t {
  thNone = 0,
  thNormal = 1,
  thFolga = 2,
  thFeriado = 3,
  thSabado = 4,
  thDomingo = 5,
  thFeriadoSFD = 6,
  thProfessor = 7,
};

// A work interval of a schedule day (minutes of the day).
struct TDadosHorarios {
  std::int32_t HoraInicial = 0;
  std::int32_t HoraFinal = 0;
};

// A day of a work schedule.
class TDadosEscala {
 public:
  TDadosEscala() = default;
  TDadosEscala(pl::TDateTime dataEscala, std::int32_t codigoEscala, std::int32_t codigoHorario,
               std::uint16_t seqHorario, TTipoHorarios tipoHorario)
      : DataEscala(dataEscala), CodigoHorario(codigoHorario), CodigoEscala(codigoEscala),
        TipoHorario(tipoHorario), SeqHorario(seqHorario) {}
  virtual ~TDadosEscala() = default;

  pl::TDateTime DataEscala = 0;
  std::int32_t CodigoHorario = 0;
  std::int32_t CodigoEscala = 0;
  TTipoHorarios TipoHorario = thNone;
  std::uint16_t SeqHorario = 0;
};

// A day entry of the pre-calculation (one situation on one day).
class TDadosPreCalc : public TDadosEscala {
 public:
  TDadosPreCalc() = default;
  TDadosPreCalc(pl::TDateTime dataEscala, std::int32_t codigoSit, TnTipoSit tipoSit,
                std::int32_t codigoEscala, std::int32_t codigoHorario, std::uint16_t seqHorario,
                TTipoHorarios tipoHorario, std::int32_t horaDiurna, std::int32_t horaNoturna,
                bool perdeDSR)
      : TDadosEscala(dataEscala, codigoEscala, codigoHorario, seqHorario, tipoHorario),
        CodigoSit(codigoSit), HoraNoturna(horaNoturna), TipoSit(tipoSit), PerdeDSR(perdeDSR),
        HoraDiurna(horaDiurna) {}

  std::int32_t GetTotalHoras() const { return HoraDiurna + HoraNoturna; }
  void SetCodigoSit(std::int32_t v) { CodigoSit = v; }
  void SetTipoSit(TnTipoSit v) { TipoSit = v; }
  void SetHoraDiurna(std::int32_t v) { HoraDiurna = v; }
  void SetHoraNoturna(std::int32_t v) { HoraNoturna = v; }

  std::int32_t CodigoSit = 0;  // the company's situation code
  std::int32_t HoraNoturna = 0;
  TnTipoSit TipoSit = tntsSemTipoSitDefinido;
  bool PerdeDSR = false;
  std::int32_t HoraDiurna = 0;
};

// A day entry of one teacher class type.
class TDadosPreCalcProf : public TDadosPreCalc {
 public:
  TDadosPreCalcProf() = default;
  TDadosPreCalcProf(std::int32_t codigoProfTipoAula, std::string descrProfTipoAula,
                    pl::TDateTime dataEscala, std::int32_t codigoSit, TnTipoSit tipoSit,
                    std::int32_t codigoEscala, std::int32_t codigoHorario,
                    std::uint16_t seqHorario, TTipoHorarios tipoHorario, std::int32_t horaDiurna,
                    std::int32_t horaNoturna, bool perdeDSR)
      : TDadosPreCalc(dataEscala, codigoSit, tipoSit, codigoEscala, codigoHorario, seqHorario,
                      tipoHorario, horaDiurna, horaNoturna, perdeDSR),
        CodigoProfTipoAula(codigoProfTipoAula), DescrProfTipoAula(std::move(descrProfTipoAula)) {}

  std::int32_t CodigoProfTipoAula = 0;
  std::string DescrProfTipoAula;
};

// Hours of one situation of the current employee.
class TDadosSituacao {
 public:
  TDadosSituacao() = default;
  TDadosSituacao(TnTipoSit tipoSit, std::int32_t horasDiurnas, std::int32_t horasNoturnas,
                 bool temLctoDiur = false, bool temLctoNot = false)
      : TemLctoNot(temLctoNot), TemLctoDiur(temLctoDiur), TipoSit(tipoSit),
        HorasDiurnas(horasDiurnas), HorasNoturnas(horasNoturnas) {}
  virtual ~TDadosSituacao() = default;

  std::int32_t GetTotalHoras() const { return HorasDiurnas + HorasNoturnas; }
  // Adds (subtracts) the other record's minutes and answers this record, so
  // calls chain.
  TDadosSituacao& Somar(const TDadosSituacao& outro);
  TDadosSituacao& Diminuir(const TDadosSituacao& outro);
  // Zero minutes; the flags stay as they are.
  void Limpar() { HorasDiurnas = 0; HorasNoturnas = 0; }

  void SetHorasDiurnas(std::int32_t v) { HorasDiurnas = v; }
  void SetHorasNoturnas(std::int32_t v) { HorasNoturnas = v; }
  void SetTipoSit(TnTipoSit v) { TipoSit = v; }
  void SetTemLctoDiur(bool v) { TemLctoDiur = v; }
  void SetTemLctoNot(bool v) { TemLctoNot = v; }
  void SetAjustavelDiurna(bool v) { AjustavelDiurna = v; }
  void SetHoraUtil(bool v) { HoraUtil = v; }

  // Order of the container's list: by situation type.
  static int Comparar(const TDadosSituacao& a, const TDadosSituacao& b) {
    return int(a.TipoSit) - int(b.TipoSit);
  }

  bool TemLctoNot = false;
  bool TemLctoDiur = false;
  TnTipoSit TipoSit = tntsSemTipoSitDefinido;
  std::int32_t HorasDiurnas = 0;
  std::int32_t HorasNoturnas = 0;
  // Each half may absorb differences of the adjustment until told otherwise.
  bool AjustavelDiurna = true;
  bool AjustavelNoturna = true;
  bool HoraUtil = false;
};

// Hours of one situation and one teacher class type.
class TDadosSituacaoTipoAula : public TDadosSituacao {
 public:
  TDadosSituacaoTipoAula() = default;
  TDadosSituacaoTipoAula(TnTipoSit tipoSit, std::int32_t codigoProfTipoAula,
                         std::int32_t horasDiurnas, std::int32_t horasNoturnas,
                         bool temLctoDiur = false, bool temLctoNot = false)
      : TDadosSituacao(tipoSit, horasDiurnas, horasNoturnas, temLctoDiur, temLctoNot),
        CodigoProfTipoAula(codigoProfTipoAula) {}

  // Teacher minutes of the record (fractional minutes kept apart).
  double GetTotalHorasProf() const { return HorasDiurnasProf + HorasNoturnasProf; }

  // By situation type, then class type.
  static int Comparar(const TDadosSituacaoTipoAula& a, const TDadosSituacaoTipoAula& b) {
    int r = int(a.TipoSit) - int(b.TipoSit);
    if (r != 0) return r;
    return a.CodigoProfTipoAula < b.CodigoProfTipoAula ? -1 : (a.CodigoProfTipoAula > b.CodigoProfTipoAula ? 1 : 0);
  }

  std::int32_t CodigoProfTipoAula = 0;
  double HorasDiurnasProf = 0;
  double HorasNoturnasProf = 0;
};

// Whole minutes of a fractional count of minutes: the nearest, halves away
// from zero.
std::int32_t ArredondarMinutos(double minutos);
// "HH:NN" of a count of minutes (hours beyond 23 kept whole).
std::string FormatarMinutosHora(std::int32_t minutos);
