#pragma once
// Notice-period rules of a termination: the notice days from the union's
// table, the general table (union 9999) or the legal formula, and their
// split into worked, indemnified and regained days.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace recordsdesk {

// Notice kinds as stored: 1 worked, 2 indemnified, 3 absence or
// dispensation, 4 partially worked.
enum class TnAvisoPrevio : int { Trabalhado = 1, Indenizado = 2, AusenciaDispensa = 3, ParcialTrabalhado = 4 };
// Counting start: 1 the notice day, 2 the day after.
enum class TnInicioContagem : int { MesmoDia = 1, DiaSeguinte = 2 };
// The termination types the notice rules handle (the first two: codes 0 and 1).
bool TipoRescisaoComAviso(int codigoTipoRescisao);

// The union notice tables of one calculation.
class TnControleAvisoPrevio {
 public:
  std::uint8_t PegarDiasAvisoPrevioIndenizado(std::int16_t codigoSindicato, std::uint8_t anosTrabalhados);
  std::uint8_t PegarDiasAvisoPrevioReavido(std::int16_t codigoSindicato, std::uint8_t anosTrabalhados);

 private:
  std::uint8_t DiasDoTipo(int tipo);
  void Carregar(int codigoSindicato);
  std::uint8_t Procurar(int tipo) const;

  std::unique_ptr<pl::TnClientDataSet> curSindAviso;
  std::uint8_t FAnosTrabalhados = 0;
  std::int16_t FCodigoSindicato = 0;
};

// The fields a termination form has typed, as the notice rules read them.
struct TnDadosAviso {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  int DispensaAvPrevio = 0;
  int CodigoCausa = 0;
  int NovoEmpregoAvPrevio = 0;
  int DiasAvisoTrab = 0;
  int DiasAvInden = 0;
  int DiasAvReav = 0;
  pl::TDateTime DataResc = 0;
  pl::TDateTime DataAvPrevio = 0;
  TnInicioContagem InicioContagem = TnInicioContagem::MesmoDia;
  TnAvisoPrevio AvisoPrevio = TnAvisoPrevio::Trabalhado;
};

// Notice days of a contract.
class TPegarDiasAvisoPrevio {
 public:
  // The screen variant: the 30-day rule needs only the HomologNet code, the
  // cause is looked up even when 0 and the agreement test asks for a union
  // and a date other than 0.
  enum class Variante { Calculo, Tela };

  TPegarDiasAvisoPrevio(const TnDadosAviso& dados, bool habilitadoDiasAvInden, bool habilitadoDiasAvReav,
                        Variante variante = Variante::Calculo);
  int Calcular();
  int CodigoSind() const { return FCodigoSind; }

 private:
  int DiasPorAnos(TnControleAvisoPrevio& controle, int anos) const;
  int AnosAte(pl::TDateTime data) const;

  TnDadosAviso F;
  bool FHabilitadoDIASAVINDEN;
  bool FHabilitadoDIASAVREAV;
  Variante FVariante;
  int FCodigoSind = 0;
  pl::TDateTime FDataAdm = 0;
};

// Whether the union's agreement in force on the date makes the notice
// period count as service time.
bool ContaTempoAvisoNaConvencao(int codigoSind, pl::TDateTime dataResc);

// Which of the three results a split returns.
enum class TnAvitoPrevioCalcularDiasEn { cdeCampoDiasAvisoTrabalhado, cdeCampoDiasAvisoIndenizado, cdeCampoDiasAvisoReavido };

// The split of the notice into worked, indemnified and regained days.
class TAvisoPrevioCalcularDias {
 public:
  explicit TAvisoPrevioCalcularDias(TnAvitoPrevioCalcularDiasEn campo) : FCampoAPegarValor(campo) {}
  // company, contract, notice waived, cause, new employment, worked,
  // indemnified and regained days, termination type, counting start, notice
  // kind, termination date, notice date, SEFIP movement code.
  TAvisoPrevioCalcularDias& AdicionarParams(const std::vector<std::string>& params);
  TAvisoPrevioCalcularDias& CalcularDias();
  pl::Variant PegarValorCalculado() const;

 private:
  bool RescisaoAcordoConvencao() const;
  int CalcularTotalDias(bool habInden, bool habReav) const;
  std::vector<std::string> ParamsHabilitacao() const;

  int FDiasAvisoTrabalhado = 0;
  int FDiasAvisoIndenizado = 0;
  int FDiasAvisoReavido = 0;
  TnAvitoPrevioCalcularDiasEn FCampoAPegarValor;
  std::string FTipoAfastSEFIP;
  std::vector<std::string> FTextos;
  TnDadosAviso F;
  int FTipoRescisao = 0;
};

// A cause of dismissal as the rules read it (no row: empty code, flags No).
struct TnCausaDemissao {
  bool Existe = false;
  std::string CausaAfastHomologNet;
  // Column (upper case) -> text of the value.
  std::vector<std::pair<std::string, std::string>> Colunas;
  std::string Valor(const std::string& coluna) const;
  bool Sim(const std::string& coluna) const { return Valor(coluna) == "1"; }
};
TnCausaDemissao PegarCausaDemissao(int codigoCausa);

// The contract has one year of service or more on the date.
bool PossuiUmAnoOuMais(int empresa, int contrato, pl::TDateTime data);

// Whether indemnified (regained) notice days apply, from the seven texts
// company, contract, cause, termination date, notice waived, new
// employment, notice kind code; any blank text gives false.
bool HabilitaDiasAvInden(const std::vector<std::string>& p);
bool HabilitaDiasAvReav(const std::vector<std::string>& p);

// Notice days for the termination form (fourteen texts: field name,
// company, contract, cause, termination date, waived, new employment,
// notice kind, worked, regained, indemnified days, notice date, counting
// start, termination type).
int PegarDiasAvisoTrab(const std::vector<std::string>& p);

// Every text non-empty once trimmed (true for an empty list).
bool TodosParametrosPreenchidos(const std::vector<std::string>& p);

}  // namespace recordsdesk
