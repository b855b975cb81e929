#pragma once
// Twelfths of the 13th salary earned by the employee being calculated in the
// competence year, with those of maternity licence and its extension, work
// accident, military service, sickness benefit and notice. Contract types
// that pay the 13th by day get days instead of twelfths.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"

class TCalculoContainer;
class TCalculoParametros;

class TnMoxOCalculo13 {
 public:
  TnMoxOCalculo13(TCalculoContainer* container, TCalculoParametros* parametros);
  ~TnMoxOCalculo13();
  TnMoxOCalculo13(const TnMoxOCalculo13&) = delete;
  TnMoxOCalculo13& operator=(const TnMoxOCalculo13&) = delete;

  // Counts up to the termination date (projected by an early end of an
  // experience contract) or the end of a written-off class-type contract.
  void CalcularAvos13();
  // The whole count; `dataDem` is the (projected) termination date and
  // `dataIniIndenizado` the first day of the indemnified notice.
  void CalcularAvos13(pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado);
  // Appends notice twelfths to the month vector: kind 2 indemnified, 3 proportional.
  void ConsiderarAvo13IndenAPP(int qtdAvos, int tipoAvos);

  int FAvos13 = 0;
  int FAvos13ComLicMat = 0;
  int FAvos13LicMat = 0;
  int FAvos13LicMatProrrog = 0;
  int FAvos13AcidTrab = 0;
  int FAvos13ServMilitar = 0;
  int FAvos13AuxDoenca = 0;
  int FDiasAuxDoenca = 0;
  int FDiasLicMat = 0;
  int FDiasLicMatProrrog = 0;
  int FAvos13API = 0;
  int FAvos13APP = 0;
  // Position 0 is January of the competence year: 0 none, 1 earned,
  // 2 indemnified notice, 3 proportional notice.
  std::vector<std::uint16_t> FCompetenciaAvos13;
  bool FTemAvosLicMatCompet = false;
  bool FRetornouLicMat = false;

  TCalculoContainer* Container = nullptr;
  TCalculoParametros* FParametros = nullptr;
  // Start of the counted service (the admission), set by the caller.
  pl::TDateTime FDataInicial = 0;
  // Class-type contract of a teacher: code (0 = ordinary contract), status
  // (2 = written off manually) and end date.
  int FCodigoProfTipoAula = 0;
  std::int16_t FStatusTipoAula = 0;
  pl::TDateTime FDataFinal = 0;
  // This calculation does not pay the 13th: the twelfths serve formulas only.
  bool FCalcAvosSoFormula = false;

 private:
  struct TMes;
  // One leave of the employee, read once per count.
  struct TAfastamento {
    pl::TDateTime Inicio = 0;
    pl::TDateTime Termino = 0;  // 0 when open
    int DiasLicMedica = 0;
    std::string Tipo;
    bool AvoSup15Dias13 = false;
    bool Perde13 = false;
  };
  std::vector<TAfastamento> FAfastamentos;

  void CarregarAfastamentos();

  void Inicializar();
  void CalcularLicencaMaternidade();
  int ContarAvos(const TAfastamento& a, int& contadorDias);
  bool Calcular13Salario(pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado);
  bool TemAdint13eFeriasMes(int);
  void CalcularAcidenteServMilitar(bool& marca);
  void CalcularPorDia();
  void CalcularPorMes(pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado);
  void ConfigurarMesIniFimParaAvos(int& mesIni, int& mesFim);
  bool ConsiderarAvosFevereiroAdm(const TMes& mes, pl::TDateTime dataDem);
  bool PeriodoIndenizado(const TMes& mes, int dias, pl::TDateTime dataDem, pl::TDateTime dataIniIndenizado);
  static int ArredondarAvos(double a, double limite);
  void ConsiderarAvo13(int mes);
  int PegarUltimaPosicaoValidoVetor(std::uint16_t valor) const;
  bool ContagemRescisao() const;
  // The year whose twelfths are counted: a termination's or its
  // complement's, the dismissal's (a complement paid in a later year pays
  // the same 13th); otherwise the competence's.
  int AnoDaContagem() const;
  int DiasAvisoIndenizado() const;
  // Twelfths a projection of the contract's end from `de` to `ate` adds,
  // month by month with the month mode's rule of days.
  int AvosDaProjecao(pl::TDateTime de, pl::TDateTime ate);
  // Absence days and time of the termination movement / the monthly
  // calculations, turned into days.
  void SomarFaltasRescisao(int& dias, double& tempo);
  int DiasDoTempo(double tempo) const;
};
