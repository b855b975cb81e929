/*
 * Holds one employee's vacation provision for one establishment and competence as plain values
 * that the calculation writes and reads back. Precision is decided at the setter: most values go
 * through GetDouble on the way in, and getters return exactly what was stored. No setter updates
 * another field, so balances, bases and totals agree only if the caller computes and stores each
 * of them. A record is built from the container or copied with Assign, may be zeroed and filled
 * again for another pass, and keeps its identity, flags and audit values through that reset.
 */
#pragma once
// One row of PROVISAOFERIASEMDIAS in memory, with the working values of the
// calculation. Amount setters round to 2 decimals; PercentualEmpresa and
// PercentualRateFap keep 4.
#include <cstdint>
#include <string>

#include "platform/core/DateUtils.h"

// A forward declaration is enough because the header only takes the container by reference; the
// .cpp includes the full type to read its fields.
class TCalculoContainer;

// Decimals of a rounding (explicit values).
enum TnCasasDecimais { cDuasCasas = 2, cQuatroCasas = 4 };

// The money values come in sets of five: remuneration, the vacation third, INSS, FGTS and PIS.
// ProvisaoMes, Pago, Ajuste, DiferencaPagamento, SaldoAnterior, TransferenciaFilial and SaldoFinal
// each have all five, though the members of a set are not always declared side by side. A change
// to one kind of movement usually has to be followed through its five members.
class TnMoxDadosProvisaoFeriasEmDias {
 public:
  // An empty record (everything zero); used to make a copy with Assign.
  TnMoxDadosProvisaoFeriasEmDias() = default;
  // The record of the container's current employee for one establishment:
  // identity from the container, origin 1, the logged user, the clock, and
  // every value zeroed.
  TnMoxDadosProvisaoFeriasEmDias(const TCalculoContainer& container, int codigoEstab, std::string classifOrgan);
  // Virtual, so deleting a derived record through a pointer to this class runs the derived
  // destructor as well.
  virtual ~TnMoxDadosProvisaoFeriasEmDias() = default;
  // Copying is member by member, so two records never share state. Because the copy operations and
  // the destructor are declared, no move operations are generated, and std::move on a record still
  // makes a full copy.
  TnMoxDadosProvisaoFeriasEmDias(const TnMoxDadosProvisaoFeriasEmDias&) = default;
  TnMoxDadosProvisaoFeriasEmDias& operator=(const TnMoxDadosProvisaoFeriasEmDias&) = default;

  // Copies every property of the source, the audit ones included.
  virtual void Assign(const TnMoxDadosProvisaoFeriasEmDias& origem);

  // The single rounding step behind the rounding setters. It is static and public, so a caller can
  // round an intermediate value the same way before comparing it with a stored one: a third of
  // 100.00 is held as 33.33, and the unrounded 33.3333 would not compare equal to it.
  static double GetDouble(double valor, TnCasasDecimais casas);
  // Reads the user of the current connection at the moment of the call; the record keeps the code
  // it got when it was built and does not follow a later change of user.
  static std::int16_t GetCodigoUsuario();
  static pl::TDateTime GetDataHoraLancamento();

  // Zeroes every day, counter, status, rate, base and amount; the identity,
  // the flags, ClassifOrgan and the audit values stay.
  void ZerarValoresProvisaoFeriasEmDias();

  // The identity setters store what they are given without checking it or reloading anything.
  // Changing the establishment, employee or competence of a filled record therefore leaves the old
  // days and amounts in place under the new identity, until the caller zeroes or overwrites them.
  int CodigoEmpresa() const noexcept { return FCodigoEmpresa; }
  void SetCodigoEmpresa(int valor) noexcept { FCodigoEmpresa = valor; }
  int CodigoEstab() const noexcept { return FCodigoEstab; }
  void SetCodigoEstab(int valor) noexcept { FCodigoEstab = valor; }
  int CodigoFuncContr() const noexcept { return FCodigoFuncContr; }
  void SetCodigoFuncContr(int valor) noexcept { FCodigoFuncContr = valor; }
  // The container constructor takes this date from FDataInicioPerAquis, the start of the
  // acquisition period, and not from the competence. The two dates are independent, and nothing
  // here checks that the competence falls on or after the start.
  pl::TDateTime DataInicial() const noexcept { return FDataInicial; }
  void SetDataInicial(pl::TDateTime valor) noexcept { FDataInicial = valor; }
  pl::TDateTime Compet() const noexcept { return FCompet; }
  void SetCompet(pl::TDateTime valor) noexcept { FCompet = valor; }
  // Returns a reference into the record: it must not outlive the record, and its text changes when
  // SetClassifOrgan or Assign runs. Copy the string if it has to survive either.
  const std::string& ClassifOrgan() const noexcept { return FClassifOrgan; }
  void SetClassifOrgan(std::string valor) { FClassifOrgan = std::move(valor); }
  // Both flags are false on a new record and survive ZerarValoresProvisaoFeriasEmDias, so a second
  // pass on the same record sees the choice made for the first unless the caller sets them again.
  bool FecharTotais() const noexcept { return FFecharTotais; }
  void SetFecharTotais(bool valor) noexcept { FFecharTotais = valor; }
  bool CalcularINSSeSocialCP() const noexcept { return FCalcularINSSeSocialCP; }
  void SetCalcularINSSeSocialCP(bool valor) noexcept { FCalcularINSSeSocialCP = valor; }
  double DiasPagos() const noexcept { return FDiasPagos; }
  // Days are stored as fractions with two decimals, so 2.5 days stays 2.5 while 3.3333 becomes
  // 3.33. A calculation that needs the full fraction must keep its own variable, because the
  // getter only has the rounded figure.
  void SetDiasPagos(double valor) { FDiasPagos = GetDouble(valor, cDuasCasas); }
  double DiasPagosCompet() const noexcept { return FDiasPagosCompet; }
  void SetDiasPagosCompet(double valor) { FDiasPagosCompet = GetDouble(valor, cDuasCasas); }
  double DiasPagosCompetAnteriores() const noexcept { return FDiasPagosCompetAnteriores; }
  void SetDiasPagosCompetAnteriores(double valor) { FDiasPagosCompetAnteriores = GetDouble(valor, cDuasCasas); }
  double DiasSaldoCompetAnteriores() const noexcept { return FDiasSaldoCompetAnteriores; }
  void SetDiasSaldoCompetAnteriores(double valor) { FDiasSaldoCompetAnteriores = GetDouble(valor, cDuasCasas); }
  double PagoAnt() const noexcept { return FPagoAnt; }
  // PagoAnt is the member without a suffix in its set; its companions are PagoAntINSS,
  // PagoAntFGTS, PagoAntPIS and, declared much further down, PagoAntUmTerco.
  void SetPagoAnt(double valor) { FPagoAnt = GetDouble(valor, cDuasCasas); }
  double PagoAntINSS() const noexcept { return FPagoAntINSS; }
  void SetPagoAntINSS(double valor) { FPagoAntINSS = GetDouble(valor, cDuasCasas); }
  double PagoAntFGTS() const noexcept { return FPagoAntFGTS; }
  void SetPagoAntFGTS(double valor) { FPagoAntFGTS = GetDouble(valor, cDuasCasas); }
  double PagoAntPIS() const noexcept { return FPagoAntPIS; }
  void SetPagoAntPIS(double valor) { FPagoAntPIS = GetDouble(valor, cDuasCasas); }
  double TotalDiasFeriasNoMes() const noexcept { return FTotalDiasFeriasNoMes; }
  // The two vacation-days-in-month values are kept unrounded, unlike the paid days above. At
  // 100.00 a day, 3.3333 days give 333.33, while the same days cut to 3.33 would give 333.00.
  // Rounding is left to the setter of the amount worked out from them.
  void SetTotalDiasFeriasNoMes(double valor) noexcept { FTotalDiasFeriasNoMes = valor; }
  double DiasFeriasNoMes() const noexcept { return FDiasFeriasNoMes; }
  void SetDiasFeriasNoMes(double valor) noexcept { FDiasFeriasNoMes = valor; }
  double SaldoINSS() const noexcept { return FSaldoINSS; }
  void SetSaldoINSS(double valor) { FSaldoINSS = GetDouble(valor, cDuasCasas); }
  double SaldoUmTerco() const noexcept { return FSaldoUmTerco; }
  void SetSaldoUmTerco(double valor) { FSaldoUmTerco = GetDouble(valor, cDuasCasas); }
  double SaldoFGTS() const noexcept { return FSaldoFGTS; }
  void SetSaldoFGTS(double valor) { FSaldoFGTS = GetDouble(valor, cDuasCasas); }
  double SaldoPIS() const noexcept { return FSaldoPIS; }
  void SetSaldoPIS(double valor) { FSaldoPIS = GetDouble(valor, cDuasCasas); }
  double ProvisaoMesFGTS() const noexcept { return FProvisaoMesFGTS; }
  void SetProvisaoMesFGTS(double valor) { FProvisaoMesFGTS = GetDouble(valor, cDuasCasas); }
  double ProvisaoMesINSS() const noexcept { return FProvisaoMesINSS; }
  void SetProvisaoMesINSS(double valor) { FProvisaoMesINSS = GetDouble(valor, cDuasCasas); }
  double ProvisaoMesPIS() const noexcept { return FProvisaoMesPIS; }
  void SetProvisaoMesPIS(double valor) { FProvisaoMesPIS = GetDouble(valor, cDuasCasas); }
  double ProvisaoMesTercoFerias() const noexcept { return FProvisaoMesTercoFerias; }
  void SetProvisaoMesTercoFerias(double valor) { FProvisaoMesTercoFerias = GetDouble(valor, cDuasCasas); }
  double Saldo() const noexcept { return FSaldo; }
  // Adding up through a rounding setter rounds at every step. Calling SetSaldo(Saldo() + 0.004)
  // three times leaves 0.00, while adding the three parts first and storing 0.012 gives 0.01. Sum
  // in a local variable and store once.
  void SetSaldo(double valor) { FSaldo = GetDouble(valor, cDuasCasas); }
  double AjusteFGTS() const noexcept { return FAjusteFGTS; }
  // Adjustments and payment differences may be negative: the setters round but neither reject nor
  // clamp a sign, so a correction downwards is stored as it comes.
  void SetAjusteFGTS(double valor) { FAjusteFGTS = GetDouble(valor, cDuasCasas); }
  double AjusteINSS() const noexcept { return FAjusteINSS; }
  void SetAjusteINSS(double valor) { FAjusteINSS = GetDouble(valor, cDuasCasas); }
  double AjustePIS() const noexcept { return FAjustePIS; }
  void SetAjustePIS(double valor) { FAjustePIS = GetDouble(valor, cDuasCasas); }
  double AjusteTercoFerias() const noexcept { return FAjusteTercoFerias; }
  void SetAjusteTercoFerias(double valor) { FAjusteTercoFerias = GetDouble(valor, cDuasCasas); }
  double DiferencaPagamentoRemuneracao() const noexcept { return FDiferencaPagamentoRemuneracao; }
  // Storing a difference does not touch the paid or provisioned amounts it was taken from. If one
  // of those is set again afterwards, the difference keeps its old value until the caller
  // recomputes it.
  void SetDiferencaPagamentoRemuneracao(double valor) { FDiferencaPagamentoRemuneracao = GetDouble(valor, cDuasCasas); }
  double DiferencaPagamentoFGTS() const noexcept { return FDiferencaPagamentoFGTS; }
  void SetDiferencaPagamentoFGTS(double valor) { FDiferencaPagamentoFGTS = GetDouble(valor, cDuasCasas); }
  double DiferencaPagamentoINSS() const noexcept { return FDiferencaPagamentoINSS; }
  void SetDiferencaPagamentoINSS(double valor) { FDiferencaPagamentoINSS = GetDouble(valor, cDuasCasas); }
  double DiferencaPagamentoPIS() const noexcept { return FDiferencaPagamentoPIS; }
  void SetDiferencaPagamentoPIS(double valor) { FDiferencaPagamentoPIS = GetDouble(valor, cDuasCasas); }
  double DiferencaPagamentoTercoFerias() const noexcept { return FDiferencaPagamentoTercoFerias; }
  void SetDiferencaPagamentoTercoFerias(double valor) { FDiferencaPagamentoTercoFerias = GetDouble(valor, cDuasCasas); }
  double PagoTercoFerias() const noexcept { return FPagoTercoFerias; }
  void SetPagoTercoFerias(double valor) { FPagoTercoFerias = GetDouble(valor, cDuasCasas); }
  double PagoAntUmTerco() const noexcept { return FPagoAntUmTerco; }
  void SetPagoAntUmTerco(double valor) { FPagoAntUmTerco = GetDouble(valor, cDuasCasas); }
  double PagoFGTS() const noexcept { return FPagoFGTS; }
  void SetPagoFGTS(double valor) { FPagoFGTS = GetDouble(valor, cDuasCasas); }
  double PagoINSS() const noexcept { return FPagoINSS; }
  void SetPagoINSS(double valor) { FPagoINSS = GetDouble(valor, cDuasCasas); }
  double PagoPIS() const noexcept { return FPagoPIS; }
  void SetPagoPIS(double valor) { FPagoPIS = GetDouble(valor, cDuasCasas); }
  double SalBase() const noexcept { return FSalBase; }
  // The pay components are rounded one by one, so their sum can differ by a cent or so from the
  // rounded sum of the unrounded parts: 10.004 and 10.004 are stored as 10.00 each and add up to
  // 20.00, while 20.008 on its own rounds to 20.01.
  void SetSalBase(double valor) { FSalBase = GetDouble(valor, cDuasCasas); }
  double Adicional() const noexcept { return FAdicional; }
  void SetAdicional(double valor) { FAdicional = GetDouble(valor, cDuasCasas); }
  double MediaHoraExtra() const noexcept { return FMediaHoraExtra; }
  void SetMediaHoraExtra(double valor) { FMediaHoraExtra = GetDouble(valor, cDuasCasas); }
  double MediaValorVar() const noexcept { return FMediaValorVar; }
  void SetMediaValorVar(double valor) { FMediaValorVar = GetDouble(valor, cDuasCasas); }
  int Status() const noexcept { return FStatus; }
  // Any integer is accepted; the class attaches no meaning to the codes. Zero is both the value of
  // a fresh record and the value after a reset, so it cannot tell "not yet determined" from a real
  // status 0.
  void SetStatus(int valor) noexcept { FStatus = valor; }
  int Avos() const noexcept { return FAvos; }
  // A whole count of twelfths, not limited to 0 to 12 here; the caller has to keep it in range
  // before using it as a fraction such as 7/12.
  void SetAvos(int valor) noexcept { FAvos = valor; }
  int DiasFaltasAcumuladas() const noexcept { return FDiasFaltasAcumuladas; }
  // Absence, leave and licence counts are whole days. A fractional value passed to one of these
  // int setters loses its fraction in the implicit conversion, so 1.5 would be stored as 1.
  void SetDiasFaltasAcumuladas(int valor) noexcept { FDiasFaltasAcumuladas = valor; }
  int DiasAfastamento() const noexcept { return FDiasAfastamento; }
  void SetDiasAfastamento(int valor) noexcept { FDiasAfastamento = valor; }
  int DiasLicencaRemunerada() const noexcept { return FDiasLicencaRemunerada; }
  void SetDiasLicencaRemunerada(int valor) noexcept { FDiasLicencaRemunerada = valor; }
  int DiasAfastamentoAcresPeriodo() const noexcept { return FDiasAfastamentoAcresPeriodo; }
  void SetDiasAfastamentoAcresPeriodo(int valor) noexcept { FDiasAfastamentoAcresPeriodo = valor; }
  double DiasAdquiridosCompet() const noexcept { return FDiasAdquiridosCompet; }
  // From here to DiasSaldoCompet the day values keep full double precision. Test a remaining
  // balance against a small tolerance or after rounding and not with == 0, since 30 minus twelve
  // accumulated fractions may leave a tiny remainder.
  void SetDiasAdquiridosCompet(double valor) noexcept { FDiasAdquiridosCompet = valor; }
  double DiasDireitoCompet() const noexcept { return FDiasDireitoCompet; }
  void SetDiasDireitoCompet(double valor) noexcept { FDiasDireitoCompet = valor; }
  double DiasAbonoCompetAnteriores() const noexcept { return FDiasAbonoCompetAnteriores; }
  void SetDiasAbonoCompetAnteriores(double valor) noexcept { FDiasAbonoCompetAnteriores = valor; }
  double DiasAbonoPagosCompet() const noexcept { return FDiasAbonoPagosCompet; }
  void SetDiasAbonoPagosCompet(double valor) noexcept { FDiasAbonoPagosCompet = valor; }
  double DiasSaldoCompet() const noexcept { return FDiasSaldoCompet; }
  void SetDiasSaldoCompet(double valor) noexcept { FDiasSaldoCompet = valor; }
  double ProvisaoRemuneracao() const noexcept { return FProvisaoRemuneracao; }
  // Stored unrounded, as are the next two bases, so percentages and thirds can be taken from the
  // full value. Do not confuse it with ProvisaoMesRemuneracao, which is a separate field rounded
  // to cents; writing one does not change the other.
  void SetProvisaoRemuneracao(double valor) noexcept { FProvisaoRemuneracao = valor; }
  double ProvisaoBaseInssPatronaleSocial() const noexcept { return FProvisaoBaseInssPatronaleSocial; }
  void SetProvisaoBaseInssPatronaleSocial(double valor) noexcept { FProvisaoBaseInssPatronaleSocial = valor; }
  double ProvisaoRemuneracaoBaseTerco() const noexcept { return FProvisaoRemuneracaoBaseTerco; }
  void SetProvisaoRemuneracaoBaseTerco(double valor) noexcept { FProvisaoRemuneracaoBaseTerco = valor; }
  double PercentualEmpresa() const noexcept { return FPercentualEmpresa; }
  // The extra decimals matter because the rate multiplies large bases. On 100000.00, a rate of
  // 2.4690 gives 2469.00, while 2.47 would give 2470.00. A rate cut to two decimals by the caller
  // before this call cannot be recovered here.
  void SetPercentualEmpresa(double valor) { FPercentualEmpresa = GetDouble(valor, cQuatroCasas); }
  double PercentualEntidadeFinan() const noexcept { return FPercentualEntidadeFinan; }
  // This rate and the special-retirement and third-party ones hold two decimals, so a caller
  // passing 2.505 or finer loses the last digits. Moving one of them to four decimals changes the
  // contribution computed from it.
  void SetPercentualEntidadeFinan(double valor) { FPercentualEntidadeFinan = GetDouble(valor, cDuasCasas); }
  double PercentualRateFap() const noexcept { return FPercentualRateFap; }
  void SetPercentualRateFap(double valor) { FPercentualRateFap = GetDouble(valor, cQuatroCasas); }
  double PercentualAposentadoriaEspecial() const noexcept { return FPercentualAposentadoriaEspecial; }
  void SetPercentualAposentadoriaEspecial(double valor) { FPercentualAposentadoriaEspecial = GetDouble(valor, cDuasCasas); }
  double PercentualTerceiros() const noexcept { return FPercentualTerceiros; }
  void SetPercentualTerceiros(double valor) { FPercentualTerceiros = GetDouble(valor, cDuasCasas); }
  double BaseInssEmpresa() const noexcept { return FBaseInssEmpresa; }
  // There are five employer contributions, one for each Percentual rate above, and four families
  // of bases over them: BaseInss, BaseTercoInss, and each of those again with the DedProc suffix.
  // A change to one contribution normally means looking at four bases and a rate.
  void SetBaseInssEmpresa(double valor) { FBaseInssEmpresa = GetDouble(valor, cDuasCasas); }
  double BaseInssEmpresa13() const noexcept { return FBaseInssEmpresa13; }
  // Stands outside the four families: it has no BaseTerco or DedProc counterpart, so code that
  // walks the contributions in groups of five has to treat it separately.
  void SetBaseInssEmpresa13(double valor) { FBaseInssEmpresa13 = GetDouble(valor, cDuasCasas); }
  double BaseInssEntidadeFinanceira() const noexcept { return FBaseInssEntidadeFinanceira; }
  void SetBaseInssEntidadeFinanceira(double valor) { FBaseInssEntidadeFinanceira = GetDouble(valor, cDuasCasas); }
  double BaseInssRateFap() const noexcept { return FBaseInssRateFap; }
  void SetBaseInssRateFap(double valor) { FBaseInssRateFap = GetDouble(valor, cDuasCasas); }
  double BaseInssAposentadoriaEspecial() const noexcept { return FBaseInssAposentadoriaEspecial; }
  void SetBaseInssAposentadoriaEspecial(double valor) { FBaseInssAposentadoriaEspecial = GetDouble(valor, cDuasCasas); }
  double BaseInssTerceiros() const noexcept { return FBaseInssTerceiros; }
  void SetBaseInssTerceiros(double valor) { FBaseInssTerceiros = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssEmpresa() const noexcept { return FBaseTercoInssEmpresa; }
  // The base on the vacation third is kept apart from the main base, so the contribution on the
  // third can be worked out or left out on its own. Neither setter adds to the other; a combined
  // base is the caller's sum.
  void SetBaseTercoInssEmpresa(double valor) { FBaseTercoInssEmpresa = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssEntFinan() const noexcept { return FBaseTercoInssEntFinan; }
  void SetBaseTercoInssEntFinan(double valor) { FBaseTercoInssEntFinan = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssRateFap() const noexcept { return FBaseTercoInssRateFap; }
  void SetBaseTercoInssRateFap(double valor) { FBaseTercoInssRateFap = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssAposentadoriaEspecial() const noexcept { return FBaseTercoInssAposentadoriaEspecial; }
  void SetBaseTercoInssAposentadoriaEspecial(double valor) { FBaseTercoInssAposentadoriaEspecial = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssTerceiros() const noexcept { return FBaseTercoInssTerceiros; }
  void SetBaseTercoInssTerceiros(double valor) { FBaseTercoInssTerceiros = GetDouble(valor, cDuasCasas); }
  double BaseInssEmpresaDedProc() const noexcept { return FBaseInssEmpresaDedProc; }
  // The DedProc values are held beside the plain bases and do not reduce them: BaseInssEmpresa
  // returns the same figure before and after this call. Whoever reads the record must choose which
  // of the two to apply.
  void SetBaseInssEmpresaDedProc(double valor) { FBaseInssEmpresaDedProc = GetDouble(valor, cDuasCasas); }
  double BaseInssEntidadeFinanDedProc() const noexcept { return FBaseInssEntidadeFinanDedProc; }
  void SetBaseInssEntidadeFinanDedProc(double valor) { FBaseInssEntidadeFinanDedProc = GetDouble(valor, cDuasCasas); }
  double BaseInssRateFapDedProc() const noexcept { return FBaseInssRateFapDedProc; }
  void SetBaseInssRateFapDedProc(double valor) { FBaseInssRateFapDedProc = GetDouble(valor, cDuasCasas); }
  double BaseInssAposentaEspDedProc() const noexcept { return FBaseInssAposentaEspDedProc; }
  void SetBaseInssAposentaEspDedProc(double valor) { FBaseInssAposentaEspDedProc = GetDouble(valor, cDuasCasas); }
  double BaseInssTerceirosDedProc() const noexcept { return FBaseInssTerceirosDedProc; }
  void SetBaseInssTerceirosDedProc(double valor) { FBaseInssTerceirosDedProc = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssEmpresaDedProc() const noexcept { return FBaseTercoInssEmpresaDedProc; }
  void SetBaseTercoInssEmpresaDedProc(double valor) { FBaseTercoInssEmpresaDedProc = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssEntFinanDedProc() const noexcept { return FBaseTercoInssEntFinanDedProc; }
  void SetBaseTercoInssEntFinanDedProc(double valor) { FBaseTercoInssEntFinanDedProc = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssRateFapDedProc() const noexcept { return FBaseTercoInssRateFapDedProc; }
  void SetBaseTercoInssRateFapDedProc(double valor) { FBaseTercoInssRateFapDedProc = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssAposaEspDedProc() const noexcept { return FBaseTercoInssAposaEspDedProc; }
  // The suffixes shorten from family to family: AposentadoriaEspecial becomes AposentaEsp and then
  // AposaEsp, and EntidadeFinanceira becomes EntidadeFinan and EntFinan. Searching for one
  // spelling does not find all the fields of a contribution.
  void SetBaseTercoInssAposaEspDedProc(double valor) { FBaseTercoInssAposaEspDedProc = GetDouble(valor, cDuasCasas); }
  double BaseTercoInssTerceirosDedProc() const noexcept { return FBaseTercoInssTerceirosDedProc; }
  void SetBaseTercoInssTerceirosDedProc(double valor) { FBaseTercoInssTerceirosDedProc = GetDouble(valor, cDuasCasas); }
  double BaseFGTS() const noexcept { return FBaseFGTS; }
  // FGTS and PIS each have just two bases, the main one and the one on the third, with no rate
  // field in this record; the percentage has to come from elsewhere.
  void SetBaseFGTS(double valor) { FBaseFGTS = GetDouble(valor, cDuasCasas); }
  double BaseTercoFGTS() const noexcept { return FBaseTercoFGTS; }
  void SetBaseTercoFGTS(double valor) { FBaseTercoFGTS = GetDouble(valor, cDuasCasas); }
  double BasePIS() const noexcept { return FBasePIS; }
  void SetBasePIS(double valor) { FBasePIS = GetDouble(valor, cDuasCasas); }
  double BaseTercoPIS() const noexcept { return FBaseTercoPIS; }
  void SetBaseTercoPIS(double valor) { FBaseTercoPIS = GetDouble(valor, cDuasCasas); }
  double SaldoAnteriorRemuneracao() const noexcept { return FSaldoAnteriorRemuneracao; }
  // Opening balances are written by the caller and not taken from another record's SaldoFinal
  // values. Assign copies closing balances into closing balances, so carrying a balance into the
  // next competence takes an explicit SetSaldoAnterior call for each of the five.
  void SetSaldoAnteriorRemuneracao(double valor) { FSaldoAnteriorRemuneracao = GetDouble(valor, cDuasCasas); }
  double SaldoAnteriorTercoFerias() const noexcept { return FSaldoAnteriorTercoFerias; }
  void SetSaldoAnteriorTercoFerias(double valor) { FSaldoAnteriorTercoFerias = GetDouble(valor, cDuasCasas); }
  double SaldoAnteriorInss() const noexcept { return FSaldoAnteriorInss; }
  void SetSaldoAnteriorInss(double valor) { FSaldoAnteriorInss = GetDouble(valor, cDuasCasas); }
  double SaldoAnteriorFgts() const noexcept { return FSaldoAnteriorFgts; }
  void SetSaldoAnteriorFgts(double valor) { FSaldoAnteriorFgts = GetDouble(valor, cDuasCasas); }
  double SaldoAnteriorPis() const noexcept { return FSaldoAnteriorPis; }
  void SetSaldoAnteriorPis(double valor) { FSaldoAnteriorPis = GetDouble(valor, cDuasCasas); }
  double ProvisaoMesRemuneracao() const noexcept { return FProvisaoMesRemuneracao; }
  // Completes the ProvisaoMes set whose other four members are declared much earlier;
  // PagoRemuneracao and AjusteRemuneracao do the same for theirs. Code that handles a whole set
  // has to include these.
  void SetProvisaoMesRemuneracao(double valor) { FProvisaoMesRemuneracao = GetDouble(valor, cDuasCasas); }
  double PagoRemuneracao() const noexcept { return FPagoRemuneracao; }
  void SetPagoRemuneracao(double valor) { FPagoRemuneracao = GetDouble(valor, cDuasCasas); }
  double AjusteRemuneracao() const noexcept { return FAjusteRemuneracao; }
  void SetAjusteRemuneracao(double valor) { FAjusteRemuneracao = GetDouble(valor, cDuasCasas); }
  double TransferenciaFilialRemuneracao() const noexcept { return FTransferenciaFilialRemuneracao; }
  // Transfers between branches have fields of their own, separate from adjustments and payments,
  // so a balance that moves with the employee can be told apart from one that was corrected or
  // paid.
  void SetTransferenciaFilialRemuneracao(double valor) { FTransferenciaFilialRemuneracao = GetDouble(valor, cDuasCasas); }
  double TransferenciaFilialTercoFerias() const noexcept { return FTransferenciaFilialTercoFerias; }
  void SetTransferenciaFilialTercoFerias(double valor) { FTransferenciaFilialTercoFerias = GetDouble(valor, cDuasCasas); }
  double TransferenciaFilialInss() const noexcept { return FTransferenciaFilialInss; }
  void SetTransferenciaFilialInss(double valor) { FTransferenciaFilialInss = GetDouble(valor, cDuasCasas); }
  double TransferenciaFilialFgts() const noexcept { return FTransferenciaFilialFgts; }
  void SetTransferenciaFilialFgts(double valor) { FTransferenciaFilialFgts = GetDouble(valor, cDuasCasas); }
  double TransferenciaFilialPis() const noexcept { return FTransferenciaFilialPis; }
  void SetTransferenciaFilialPis(double valor) { FTransferenciaFilialPis = GetDouble(valor, cDuasCasas); }
  double SaldoFinalRemuneracao() const noexcept { return FSaldoFinalRemuneracao; }
  // A closing balance is not recomputed when an opening balance, provision, payment, adjustment or
  // transfer changes. It has to be set last, after the movements it depends on, and set again if
  // one of them is revised.
  void SetSaldoFinalRemuneracao(double valor) { FSaldoFinalRemuneracao = GetDouble(valor, cDuasCasas); }
  double SaldoFinalTercoFerias() const noexcept { return FSaldoFinalTercoFerias; }
  void SetSaldoFinalTercoFerias(double valor) { FSaldoFinalTercoFerias = GetDouble(valor, cDuasCasas); }
  double SaldoFinalInss() const noexcept { return FSaldoFinalInss; }
  void SetSaldoFinalInss(double valor) { FSaldoFinalInss = GetDouble(valor, cDuasCasas); }
  double SaldoFinalFgts() const noexcept { return FSaldoFinalFgts; }
  void SetSaldoFinalFgts(double valor) { FSaldoFinalFgts = GetDouble(valor, cDuasCasas); }
  double SaldoFinalPis() const noexcept { return FSaldoFinalPis; }
  void SetSaldoFinalPis(double valor) { FSaldoFinalPis = GetDouble(valor, cDuasCasas); }
  std::int16_t OrigemDado() const noexcept { return FOrigemDado; }
  // The container constructor writes 1, while a default-built record has 0 until Assign or this
  // setter fills it, so a record saved without either carries origin 0.
  void SetOrigemDado(std::int16_t valor) noexcept { FOrigemDado = valor; }
  pl::TDateTime DataHoraLancamento() const noexcept { return FDataHoraLancamento; }
  // The constructor stamps the time the record is built, not the time it is stored. Assign copies
  // the stamp along with the rest, so a copy that should count as a new entry needs this setter
  // called with GetDataHoraLancamento().
  void SetDataHoraLancamento(pl::TDateTime valor) noexcept { FDataHoraLancamento = valor; }
  std::int16_t CodigoUsuario() const noexcept { return FCodigoUsuario; }
  void SetCodigoUsuario(std::int16_t valor) noexcept { FCodigoUsuario = valor; }

 private:
  // The first six members are declared in the order the container constructor initialises them.
  // C++ follows the declaration order whatever the list says, so keep both in step when moving
  // one.
  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
  int FCodigoFuncContr = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FCompet = 0;
  std::string FClassifOrgan;
  bool FFecharTotais = false;
  bool FCalcularINSSeSocialCP = false;
  // These initialisers are what makes the default constructor give an all-zero record. The fields
  // from here to FSaldoFinalPis are the ones ZerarValoresProvisaoFeriasEmDias clears, in the same
  // order, which makes the two lists easy to compare when a field is added. Assign needs no
  // change, since it copies every member.
  double FDiasPagos = 0;
  double FDiasPagosCompet = 0;
  double FDiasPagosCompetAnteriores = 0;
  double FDiasSaldoCompetAnteriores = 0;
  double FPagoAnt = 0;
  double FPagoAntINSS = 0;
  double FPagoAntFGTS = 0;
  double FPagoAntPIS = 0;
  double FTotalDiasFeriasNoMes = 0;
  double FDiasFeriasNoMes = 0;
  double FSaldoINSS = 0;
  double FSaldoUmTerco = 0;
  double FSaldoFGTS = 0;
  double FSaldoPIS = 0;
  double FProvisaoMesFGTS = 0;
  double FProvisaoMesINSS = 0;
  double FProvisaoMesPIS = 0;
  double FProvisaoMesTercoFerias = 0;
  double FSaldo = 0;
  double FAjusteFGTS = 0;
  double FAjusteINSS = 0;
  double FAjustePIS = 0;
  double FAjusteTercoFerias = 0;
  double FDiferencaPagamentoRemuneracao = 0;
  double FDiferencaPagamentoFGTS = 0;
  double FDiferencaPagamentoINSS = 0;
  double FDiferencaPagamentoPIS = 0;
  double FDiferencaPagamentoTercoFerias = 0;
  double FPagoTercoFerias = 0;
  double FPagoAntUmTerco = 0;
  double FPagoFGTS = 0;
  double FPagoINSS = 0;
  double FPagoPIS = 0;
  double FSalBase = 0;
  double FAdicional = 0;
  double FMediaHoraExtra = 0;
  double FMediaValorVar = 0;
  int FStatus = 0;
  int FAvos = 0;
  int FDiasFaltasAcumuladas = 0;
  int FDiasAfastamento = 0;
  int FDiasLicencaRemunerada = 0;
  int FDiasAfastamentoAcresPeriodo = 0;
  double FDiasAdquiridosCompet = 0;
  double FDiasDireitoCompet = 0;
  double FDiasAbonoCompetAnteriores = 0;
  double FDiasAbonoPagosCompet = 0;
  double FDiasSaldoCompet = 0;
  // Together with the day values just above, these three hold unrounded figures; printing or
  // saving them directly shows more than two decimals unless the reader rounds.
  double FProvisaoRemuneracao = 0;
  double FProvisaoBaseInssPatronaleSocial = 0;
  double FProvisaoRemuneracaoBaseTerco = 0;
  double FPercentualEmpresa = 0;
  double FPercentualEntidadeFinan = 0;
  double FPercentualRateFap = 0;
  double FPercentualAposentadoriaEspecial = 0;
  double FPercentualTerceiros = 0;
  double FBaseInssEmpresa = 0;
  double FBaseInssEmpresa13 = 0;
  double FBaseInssEntidadeFinanceira = 0;
  double FBaseInssRateFap = 0;
  double FBaseInssAposentadoriaEspecial = 0;
  double FBaseInssTerceiros = 0;
  double FBaseTercoInssEmpresa = 0;
  double FBaseTercoInssEntFinan = 0;
  double FBaseTercoInssRateFap = 0;
  double FBaseTercoInssAposentadoriaEspecial = 0;
  double FBaseTercoInssTerceiros = 0;
  double FBaseInssEmpresaDedProc = 0;
  double FBaseInssEntidadeFinanDedProc = 0;
  double FBaseInssRateFapDedProc = 0;
  double FBaseInssAposentaEspDedProc = 0;
  double FBaseInssTerceirosDedProc = 0;
  double FBaseTercoInssEmpresaDedProc = 0;
  double FBaseTercoInssEntFinanDedProc = 0;
  double FBaseTercoInssRateFapDedProc = 0;
  double FBaseTercoInssAposaEspDedProc = 0;
  double FBaseTercoInssTerceirosDedProc = 0;
  double FBaseFGTS = 0;
  double FBaseTercoFGTS = 0;
  double FBasePIS = 0;
  double FBaseTercoPIS = 0;
  double FSaldoAnteriorRemuneracao = 0;
  double FSaldoAnteriorTercoFerias = 0;
  double FSaldoAnteriorInss = 0;
  double FSaldoAnteriorFgts = 0;
  double FSaldoAnteriorPis = 0;
  double FProvisaoMesRemuneracao = 0;
  double FPagoRemuneracao = 0;
  double FAjusteRemuneracao = 0;
  double FTransferenciaFilialRemuneracao = 0;
  double FTransferenciaFilialTercoFerias = 0;
  double FTransferenciaFilialInss = 0;
  double FTransferenciaFilialFgts = 0;
  double FTransferenciaFilialPis = 0;
  double FSaldoFinalRemuneracao = 0;
  double FSaldoFinalTercoFerias = 0;
  double FSaldoFinalInss = 0;
  double FSaldoFinalFgts = 0;
  double FSaldoFinalPis = 0;
  // The origin, stamp and user sit after the amounts and are left out of the reset, so zeroing a
  // record for another pass keeps who created it and when.
  std::int16_t FOrigemDado = 0;
  pl::TDateTime FDataHoraLancamento = 0;
  std::int16_t FCodigoUsuario = 0;
};
