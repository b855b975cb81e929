#pragma once
// Payroll data of a calculation: calculated events, type totals,
// apportionment, tax records, vacation receipts and averages. Data members
// carry the names the calculation reads them by (without the field prefix F).
// Objects are owned by the list that holds them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/payroll-records/TiposFolha.h"

// -1, 0 or 1 for the comparisons that order the calculation's lists.
template <class T>
inline int CompararCampo(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// One monthly slice of an event split over months.
struct TEventoProporcional {
  pl::TDateTime Competencia = 0;  // first day of the month
  double DiasCompet = 0;
  double ValorCalculo = 0;
  double Percentual = 0;  // share of the event's total (1 = all)
};

// Calculated event of the current employee.
class TDadosEvento {
 public:
  TDadosEvento() = default;
  explicit TDadosEvento(int codigoEvento) : CodigoEvento(codigoEvento) {}
  virtual ~TDadosEvento() = default;
  TDadosEvento(const TDadosEvento&) = default;
  TDadosEvento& operator=(const TDadosEvento&) = default;

  // Copies every member of the other event.
  virtual void Assign(const TDadosEvento& outro) { *this = outro; }

  // Totals of the event in the run: its own amount plus the difference of
  // a complementary or collective-agreement calculation.
  double GetBaseTotal() const { return Base + DiferencaBase; }
  double GetReferenciaTotal() const { return Referencia + DiferencaReferencia; }
  double GetValorTotal() const { return Valor + DiferencaValor; }

  // Adds a monthly slice; the list exists from the first slice on.
  void AddProporcional(pl::TDateTime competencia, double dias, double valor);
  // Each slice's share of the total (0 when the total is 0).
  void CalcularPercentual(double total);

  // Order of the calculated-event list: by event code.
  static int Comparar(const TDadosEvento& a, const TDadosEvento& b) {
    return CompararCampo(a.CodigoEvento, b.CodigoEvento);
  }

  int CodigoEvento = 0;
  std::int64_t CodigoEventoeSocial = 0;  // eSocial rubric (event register column 44)
  int CodigoProced = 0;
  std::string CodigoEstrut;  // dotted structure code, e.g. "98.02.01"
  TTipoReferEvento ReferEvento = treNone;  // register's reference kind
  TTipoReferEvento ReferInterna = treNone;  // reference kind of the result
  int TipoEvento = 0;  // 1 earning, 2 other, 3 discount
  int IncidEsocialCP = 0;  // eSocial social-security incidence (column 46)
  int IncidEsocialIRRF = 0;  // eSocial IRRF incidence (column 47)
  double ValorCalculo = 0;  // register's calculation value (column 6)

  double Base = 0;
  double Referencia = 0;
  double Valor = 0;
  double DiferencaBase = 0;
  double DiferencaReferencia = 0;
  double DiferencaValor = 0;
  double ValorHora = 0;
  double ValorTotal13Adto = 0;
  double ValorTotal13Int = 0;
  double ValorTotalAnual = 0;

  bool Gravar = false;  // the result is recorded
  bool GravarEvento = false;  // the register allows recording (column 25)
  bool Acumular = false;  // the result enters the accumulators

  std::optional<std::vector<TEventoProporcional>> EventosProporcionais;
};

// The part of a calculated event that belongs to one teacher class type.
class TEventoTipoAula : public TDadosEvento {
 public:
  TEventoTipoAula() = default;
  TEventoTipoAula(int codigoEvento, int codigoProfTipoAula)
      : TDadosEvento(codigoEvento), CodigoProfTipoAula(codigoProfTipoAula) {}

  // By event code, then class type.
  static int Comparar(const TEventoTipoAula& a, const TEventoTipoAula& b) {
    int r = CompararCampo(a.CodigoEvento, b.CodigoEvento);
    return r != 0 ? r : CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
  }

  int CodigoProfTipoAula = 0;
  double ValorAula = 0;
  double CargaHoraria = 0;
};

// Difference of an event against a base event (per class type).
class TDadosEventoDif : public TDadosEvento {
 public:
  TDadosEventoDif() = default;
  TDadosEventoDif(int codigoEvento, int codigoEventoMaster, int codigoProfTipoAula)
      : TDadosEvento(codigoEvento), CodigoEventoMaster(codigoEventoMaster),
        CodigoProfTipoAula(codigoProfTipoAula) {}

  int CodigoEventoMaster = 0;  // the base event
  int CodigoProfTipoAula = 0;
  bool TemDiferenca = false;
};

// A payroll event and a vacation event whose value a procedure carries
// between employees' events.
class TDadosEventoAcum {
 public:
  TDadosEventoAcum(int codigoEvento, int codigoEventoFerias, double valor)
      : CodigoEvento(codigoEvento), CodigoEventoFerias(codigoEventoFerias), Valor(valor) {}

  int CodigoEvento = 0;
  int CodigoEventoFerias = 0;
  double Valor = 0;
};

// Total of one base type of an event (and class type).
class TSomaTipo {
 public:
  TSomaTipo() = default;
  TSomaTipo(int codigoEvento, int codigoProfTipoAula, int tipo)
      : CodigoEvento(codigoEvento), CodigoProfTipoAula(codigoProfTipoAula), Tipo(tipo) {}
  virtual ~TSomaTipo() = default;

  // By event, class type, base type.
  static int Comparar(const TSomaTipo& a, const TSomaTipo& b) {
    int r = CompararCampo(a.CodigoEvento, b.CodigoEvento);
    if (r == 0) r = CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
    return r != 0 ? r : CompararCampo(a.Tipo, b.Tipo);
  }

  int CodigoEvento = 0;
  int CodigoProfTipoAula = 0;
  int Tipo = 0;  // base type code
  double Total = 0;  // value total
  double TotalBase = 0;  // base total of kind 88
  double TotalReferAcs = 0;  // reference total of kind 89
  double TotalRefer = 0;  // reference total
};

// Type total booked for one acquisition period.
class TSomaTipoPerAquis : public TSomaTipo {
 public:
  TSomaTipoPerAquis() = default;
  TSomaTipoPerAquis(int codigoEvento, int codigoProfTipoAula, int tipo, pl::TDateTime dataInicial)
      : TSomaTipo(codigoEvento, codigoProfTipoAula, tipo), DataInicial(dataInicial) {}

  // By event, class type, base type, acquisition start.
  static int Comparar(const TSomaTipoPerAquis& a, const TSomaTipoPerAquis& b) {
    int r = TSomaTipo::Comparar(a, b);
    return r != 0 ? r : CompararCampo(a.DataInicial, b.DataInicial);
  }

  pl::TDateTime DataInicial = 0;
};

// An apportioned part of a calculated event.
class TDadosRateio : public TDadosEvento {
 public:
  TDadosRateio() = default;
  TDadosRateio(int codigoEvento, double codigoCentroCusto, int codigoOutEmp, int codigoProfTipoAula)
      : TDadosEvento(codigoEvento), CodigoOutEmp(codigoOutEmp),
        CodigoCentroCusto(codigoCentroCusto), CodigoProfTipoAula(codigoProfTipoAula) {}

  // Takes the event's settings; base, reference and value stay as they are.
  void Assign(const TDadosEvento& evento) override;

  bool GetGravar() const { return Gravar; }
  bool GetGravarEvento() const { return GravarEvento; }

  // By event, cost centre, other company, class type.
  static int Comparar(const TDadosRateio& a, const TDadosRateio& b) {
    int r = CompararCampo(a.CodigoEvento, b.CodigoEvento);
    if (r == 0) r = CompararCampo(a.CodigoCentroCusto, b.CodigoCentroCusto);
    if (r == 0) r = CompararCampo(a.CodigoOutEmp, b.CodigoOutEmp);
    return r != 0 ? r : CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
  }

  int CodigoOutEmp = 0;
  double CodigoCentroCusto = 0;
  int CodigoProfTipoAula = 0;
};

// Base of the apportionment of an event (event 0: the employee's template).
class TDadosRateioBase {
 public:
  TDadosRateioBase() = default;
  TDadosRateioBase(int codigoEvento, double codigoCentroCusto, int codigoOutEmp,
                   int codigoProfTipoAula)
      : CodigoCentroCusto(codigoCentroCusto), CodigoOutEmp(codigoOutEmp),
        CodigoEvento(codigoEvento), CodigoProfTipoAula(codigoProfTipoAula) {}

  void Assign(const TDadosRateioBase& outro) { *this = outro; }

  // By event, cost centre, other company, class type.
  static int Comparar(const TDadosRateioBase& a, const TDadosRateioBase& b) {
    int r = CompararCampo(a.CodigoEvento, b.CodigoEvento);
    if (r == 0) r = CompararCampo(a.CodigoCentroCusto, b.CodigoCentroCusto);
    if (r == 0) r = CompararCampo(a.CodigoOutEmp, b.CodigoOutEmp);
    return r != 0 ? r : CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
  }

  double CodigoCentroCusto = 0;
  int CodigoOutEmp = 0;
  int CodigoEvento = 0;
  int CodigoProfTipoAula = 0;
  double ValorEvento = 0;
  double Percentual = 0;  // 1 is 100%
  double BaseEvento = 0;
};

// Teacher hours of one event, for the apportionment by class hours.
class TDadosRatProf {
 public:
  explicit TDadosRatProf(int codigoEvento) : CodigoEvento(codigoEvento) {}

  int CodigoEvento = 0;
  double TotalHoras = 0;
};

// Tax figures of the employee for one cost centre, other company and class
// type (one IMPOSTOCALCULO row).
class TDadosImpostoCalculo {
 public:
  TDadosImpostoCalculo() = default;
  TDadosImpostoCalculo(double codigoCentroCusto, int codigoOutEmp, int codigoProfTipoAula)
      : CodigoOutEmp(codigoOutEmp), CodigoCentroCusto(codigoCentroCusto),
        CodigoProfTipoAula(codigoProfTipoAula) {}

  // By cost centre, other company, class type.
  static int Comparar(const TDadosImpostoCalculo& a, const TDadosImpostoCalculo& b) {
    int r = CompararCampo(a.CodigoCentroCusto, b.CodigoCentroCusto);
    if (r == 0) r = CompararCampo(a.CodigoOutEmp, b.CodigoOutEmp);
    return r != 0 ? r : CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
  }

  double ValorFGTSNorm = 0;
  double ValorAdicFGTSNorm = 0;
  double BaseINSSEmp = 0;
  double BaseFGTS13 = 0;
  double BaseINSS13Func = 0;
  double SalINSS1TercFerias = 0;
  double SalFamilia = 0;
  double SalINSSAdic = 0;
  double SalINSSFixo = 0;
  double SalINSSHoraExtra = 0;
  double Deducao = 0;
  double ValorINSS = 0;
  double ValorPISNorm = 0;
  double BasePIS13 = 0;
  double BaseFGTSNorm = 0;
  double SalINSSComis = 0;
  double SalINSSContrib = 0;
  double BaseFGTS13Compl = 0;
  double BaseINSSFunc = 0;
  double ValorFGTS13 = 0;
  double ValorAdicFGTS13 = 0;
  double ValorPIS13 = 0;
  double BasePISNorm = 0;
  double BaseFGTS13Adto = 0;
  double Remuneracao = 0;
  double AcresSAT = 0;
  double BaseINSSEmp13 = 0;
  double ValorINSS13 = 0;
  int CodigoOutEmp = 0;
  double CodigoCentroCusto = 0;
  int CodigoProfTipoAula = 0;
  double IsencaoConvenios = 0;
  double IsencaoFilantropica = 0;
  double ValorRetSest = 0;
  double ValorRetSenat = 0;
  double BaseINSSCVA = 0;
};

// Employer contributions of the pass without processes, kept per key for the
// comparison with the pass with processes.
class TDadosImpostoCalculoResumido {
 public:
  TDadosImpostoCalculoResumido() = default;
  TDadosImpostoCalculoResumido(int codigoEmpresa, int codigoPerCalculo, int codigoFuncContr,
                               double codigoCentroCusto, int codigoProfTipoAula, int codigoOutEmp)
      : CodigoEmpresa(codigoEmpresa), CodigoPerCalculo(codigoPerCalculo),
        CodigoFuncContr(codigoFuncContr), CodigoCentroCusto(codigoCentroCusto),
        CodigoProfTipoAula(codigoProfTipoAula), CodigoOutEmp(codigoOutEmp) {}

  // By company, period, contract, cost centre, class type, other company.
  static int Comparar(const TDadosImpostoCalculoResumido& a, const TDadosImpostoCalculoResumido& b) {
    int r = CompararCampo(a.CodigoEmpresa, b.CodigoEmpresa);
    if (r == 0) r = CompararCampo(a.CodigoPerCalculo, b.CodigoPerCalculo);
    if (r == 0) r = CompararCampo(a.CodigoFuncContr, b.CodigoFuncContr);
    if (r == 0) r = CompararCampo(a.CodigoCentroCusto, b.CodigoCentroCusto);
    if (r == 0) r = CompararCampo(a.CodigoProfTipoAula, b.CodigoProfTipoAula);
    return r != 0 ? r : CompararCampo(a.CodigoOutEmp, b.CodigoOutEmp);
  }

  int CodigoEmpresa = 0;
  int CodigoPerCalculo = 0;
  int CodigoFuncContr = 0;
  double CodigoCentroCusto = 0;
  int CodigoProfTipoAula = 0;
  int CodigoOutEmp = 0;
  double AcresSAT = 0;
  double INSSParteSAT = 0;
  double AcresFAP = 0;
  double INSSParteTerc = 0;
  double INSSDirAuton = 0;
  double INSSParteEmp = 0;
};

// Vacation and bonus minutes of one teacher class type inside a receipt.
struct THorasFeriasTipoAula {
  double HorasDiurnasMesFerias = 0;
  double HorasNoturnasMesFerias = 0;
  double HorasDiurnasMesAbono = 0;
  double HorasNoturnasMesAbono = 0;
  double HorasDiurnasFerias = 0;
  double HorasNoturnasFerias = 0;
  double HorasDiurnasAbono = 0;
  double HorasNoturnasAbono = 0;
};

// A vacation receipt of the employee as the calculation of a month sees it.
class TDadosFerias {
 public:
  bool PagaAdto13 = false;  // the receipt pays the 13th-salary advance
  pl::TDateTime DataInicialPerAquis = 0;  // acquisition period
  pl::TDateTime DataFinalPerAquis = 0;
  int SeqReciboFerias = 0;
  pl::TDateTime DataInicialFeriasOrig = 0;  // first receipt of a split vacation
  pl::TDateTime DataFinalFeriasOrig = 0;
  int SitPeriodo = 0;
  double PercentualReciboFerias = 0;
  pl::TDateTime DataInicialFerias = 0;  // vacation start as paid
  double DiasFerias = 0;
  double FracaoDiasRemun = 0;
  pl::TDateTime DataFinalFerias = 0;
  double DiasAbono = 0;
  pl::TDateTime DataAbono = 0;
  pl::TDateTime DataFinalAbono = 0;
  pl::TDateTime DataPgto = 0;  // 0: not paid
  double DiasDobroFerias = 0;
  double DiasDobroAbono = 0;
  int TipoRecibo = 0;  // 3: settled in a termination
  pl::TDateTime DataFerias = 0;  // enjoyment period (after the bonus days)
  pl::TDateTime DataFinalPeriodoFerias = 0;
  double DiasMesFerias = 0;  // vacation and bonus days inside the month
  double DiasMesAbono = 0;
  std::int32_t HorasDiurnasMesFerias = 0;
  std::int32_t HorasNoturnasMesFerias = 0;
  std::int32_t HorasDiurnasMesAbono = 0;
  std::int32_t HorasNoturnasMesAbono = 0;
  double HorasEstrut03010101 = 0;  // minutes of the vacation events paid
  double HorasEstrut03010201 = 0;
  double HorasEstrut03020101 = 0;
  double HorasEstrut03020201 = 0;
  std::map<int, THorasFeriasTipoAula> HorasTipoAula;  // by class type
  pl::TDateTime Mes = 0;  // month of the entry (vacation calculations)

  // Vacation minutes paid by the receipt's vacation and bonus events.
  double GetHorasFerias() const { return HorasEstrut03010101 + HorasEstrut03010201; }
  double GetHorasAbono() const { return HorasEstrut03020101 + HorasEstrut03020201; }
  // Vacation and bonus minutes inside the month.
  std::int32_t GetHorasMesFerias() const { return HorasDiurnasMesFerias + HorasNoturnasMesFerias; }
  std::int32_t GetHorasMesAbono() const { return HorasDiurnasMesAbono + HorasNoturnasMesAbono; }
};

// An amount of a vacation event discounted in the payroll of the month.
class TDadosFeriasEvDcto {
 public:
  TDadosFeriasEvDcto() = default;
  TDadosFeriasEvDcto(const TDadosFerias& recibo, int codigoPerCalculo, int codigoEvento,
                     int codigoProfTipoAula, double base, double referencia, double valor)
      : DataInicialPerAquis(recibo.DataInicialPerAquis), DataInicialFerias(recibo.DataInicialFerias),
        SeqReciboFerias(recibo.SeqReciboFerias), DataPgto(recibo.DataPgto),
        CodigoPerCalculo(codigoPerCalculo), CodigoEvento(codigoEvento),
        CodigoProfTipoAula(codigoProfTipoAula), Base(base), Referencia(referencia), Valor(valor),
        DataInicialFeriasOrig(recibo.DataInicialFeriasOrig), DataFerias(recibo.DataFerias) {}

  pl::TDateTime DataInicialPerAquis = 0;
  pl::TDateTime DataInicialFerias = 0;
  int SeqReciboFerias = 0;
  pl::TDateTime DataPgto = 0;
  int CodigoPerCalculo = 0;
  int CodigoEvento = 0;
  int CodigoProfTipoAula = 0;
  double Base = 0;
  double Referencia = 0;
  double Valor = 0;
  pl::TDateTime DataInicialFeriasOrig = 0;  // the vacation start that keys the receipt
  pl::TDateTime DataFerias = 0;             // enjoyment start, for the order of the entries
};

// A teacher class-type contract of the employee.
class TContratoTipoAula {
 public:
  int CodigoProfTipoAula = 0;
  std::string DescrTipoAula;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  double ValorAula = 0;
  double IndiceSemanal = 0;
  int Status = 0;
};

// Twelfths of the 13th salary and days of leave of one class-type contract.
class TCalculoAvos {
 public:
  int Avos13LicMat = 0;
  int Avos13LicMatProrrog = 0;
  int Avos13AcidTrab = 0;
  int Avos13AuxDoenca = 0;
  int DiasAuxDoenca = 0;
  int Avos13ComLicMat = 0;
  int Avos13 = 0;
  int DiasLicMat = 0;
  int DiasLicMatProrrog = 0;
  int Avos13API = 0;
  int Avos13APP = 0;
  int Avos13ServMilitar = 0;
  int AvosFerias = 0;
  std::vector<std::uint16_t> CompetenciaAvos13;
  bool TemAvosLicMatCompet = false;
  bool RetornouLicMat = false;
};

// One month of an average.
class TDadosMedia {
 public:
  TDadosMedia(pl::TDateTime competencia, int codigoPerCalculo, double quantidade, double valor)
      : Competencia(competencia), CodigoPerCalculo(codigoPerCalculo), Quantidade(quantidade),
        Valor(valor) {}
  TDadosMedia(pl::TDateTime competencia, int codigoPerCalculo, double quantidade, double valor,
              bool utilizado, double fatorCotacao, std::string descrCotacao)
      : Competencia(competencia), CodigoPerCalculo(codigoPerCalculo), Quantidade(quantidade),
        Valor(valor), Utilizado(utilizado), FatorCotacao(fatorCotacao),
        DescrCotacao(std::move(descrCotacao)) {}

  pl::TDateTime Competencia = 0;
  int CodigoPerCalculo = 0;
  double Quantidade = 0;
  double Valor = 0;
  bool Utilizado = false;
  double FatorCotacao = 0;
  std::string DescrCotacao;
};

// Owning list of the months of an average.
class TnListaDadosMedia {
 public:
  TDadosMedia& Add(std::unique_ptr<TDadosMedia> item);
  // Removes and frees the item at the index.
  void Delete(int indice);
  TDadosMedia& operator[](int indice) const { return *FItens.at(std::size_t(indice)); }
  int Count() const { return int(FItens.size()); }
  void Clear() { FItens.clear(); }
  // Ascending amount; months of equal amount keep their order.
  void Sort();

 private:
  std::vector<std::unique_ptr<TDadosMedia>> FItens;
};
