#pragma once
// The HomologNet records of a run: the fields of every record (element name,
// kind, size, value format, caption, required), the record groups (one file
// each) and the rules that turn payroll values into field values.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

enum class TnTipoCampoHN { Texto, Data, Decimal };

struct TnCampoHN {
  std::string_view Numero;    // "A" to "N", "1" to "95", "381", "4311"...
  std::string_view Elemento;  // the XML element
  TnTipoCampoHN Tipo;
  int Tamanho;              // text length, or the decimal's precision
  int Decimais;             // decimals of a decimal
  int Tag;                  // value format (0 the default)
  std::string_view Titulo;  // caption of a required field's error
  bool Requerido;
};

// The field of a number; raises for an unknown one.
const TnCampoHN& CampoHN(std::string_view numero);

// The text a field's value is written as; nullopt for a null value (no element).
std::optional<std::string> FormatarCampoHN(const TnCampoHN& campo, const pl::Variant& valor);

// A record: field number -> value; a missing field is null.
using TnRegistroHN = std::map<std::string, pl::Variant, std::less<>>;
pl::Variant ValorHN(const TnRegistroHN& r, std::string_view numero);
double NumeroHN(const TnRegistroHN& r, std::string_view numero);

// The errors of the required fields of a record that are null or blank, one
// per field: "Empresa: 1 - Funcionário: 10 o Campo (21) - "CEP"  do
// identificador "Empregado", não pode ser NULO.". Empty when the record may be stored.
std::vector<std::string> CamposNulosHN(const TnRegistroHN& r, std::string_view tituloRegistro,
                                       std::initializer_list<std::string_view> campos, int empresa,
                                       int contrato);
// "Empresa: 1 - Funcionário: 10"
std::string PrefixoErroHN(int empresa, int contrato);

struct TnSalarioHN {
  TnRegistroHN Dados;  // 61, 62, 63
  std::vector<TnRegistroHN> Rubricas;
  std::vector<TnRegistroHN> RubricasExternas;
  TnRegistroHN& Rubrica(int codigo, bool sempreNova = false);
  TnRegistroHN& RubricaExterna(int codigo);
};

struct TnEmpregadoHN {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  TnRegistroHN Empregado;  // 16 to 34
  TnRegistroHN Contrato;   // 35 to 49, 381, 382, 431, 4311, 432
  bool TemEmpregado = false;
  bool TemContrato = false;
  std::vector<TnRegistroHN> Ferias;      // 50 to 53
  std::vector<TnRegistroHN> Decimos;     // 54 to 56
  std::vector<TnRegistroHN> Faltas13;    // 57, 58 (by month)
  std::vector<TnRegistroHN> Movimentos;  // 59, 60
  std::vector<TnSalarioHN> Salarios;
  std::optional<TnRegistroHN> Financeiro;     // 71, 76
  std::optional<TnRegistroHN> Desconto;       // 77 to 92, 771, 911
  std::vector<TnRegistroHN> OutrosDescontos;  // 85 to 87
};

// One initial-data group: one file.
struct TnGrupoHN {
  int ID = 0;
  int CodigoEmpresa = 0;
  TnRegistroHN Iniciais;                   // A to N
  std::vector<TnRegistroHN> Empregadores;  // 1 to 15
  std::string NomeArquivo;
  std::vector<TnEmpregadoHN> Empregados;
  std::vector<TnRegistroHN> Codigos;  // 93 to 95
  // Adds the code row (kind, code, description) unless (kind, code) is listed.
  void AdicionarCodigo(int tipo, std::string codigo, std::string descricao);
};

// The groups of a run, keyed by company and the 14 initial-data values.
class TnGruposHN {
 public:
  // The group of the values in the company, or nullptr when none is open.
  // A termination whose values equal an earlier group of its company joins
  // that group, whichever group was opened last: a file holds only
  // terminations whose initial data are its own.
  TnGrupoHN* Localizar(int empresa, const TnRegistroHN& iniciais);
  TnGrupoHN& Abrir(int empresa, const TnRegistroHN& iniciais);
  std::vector<TnGrupoHN>& Grupos() { return grupos_; }
  const std::vector<TnGrupoHN>& Grupos() const { return grupos_; }

 private:
  std::vector<TnGrupoHN> grupos_;
};

// The 14 values in the key's text form.
std::string ChaveIniciaisHN(const TnRegistroHN& iniciais);

// Weekly hours from minutes: the whole hours, plus one when the minutes part
// read as a fraction of the hours:minutes text is .30 or more (2640 -> 44,
// 2610 -> 44, 2600 -> 43).
int JornadaSemanalHN(long long minutos);

// HomologNet salary type from TIPOSALARIO: 1, 2, 6 -> 2; 3, 5 -> 1; else 3.
int TipoSalarioHN(int tipoSalario);

// Sundays and holidays from the first day of the termination month up to the
// day before the termination, at most 4.
int QuantidadeDsrHN(pl::TDateTime dataRescisao, const std::vector<pl::TDateTime>& feriados);

// Base and percentage of an additional (codes 13, 14, 18, 19) when the
// event's base is not positive: the percentage found (or the code's default,
// 30 for 14, 20 for the others); a kind 2 gives 1.
double PercentualAdicionalHN(int codigo, std::optional<double> percentual, int tipo);

// The three digits FGTS, INSS, IRRF (1 when the event has the incidence) read as a number.
int IncidenciaTributacaoHN(bool fgts, bool inss, bool irrf);
// The three digits vacation, 13th, 0.
int IndicadorIntegracaoHN(bool ferias, bool decimo);

// The formation of the salary an event gives (codes below 100).
int FormacaoEventoHN(int codigoEvento, int codigoHN, int tipoSalarioHN);

}  // namespace staffdesk
