#pragma once
// The source rows of a HomologNet run, each table read once with one query
// and found afterwards by key: the run positions a cursor on the contract
// (or company, union, establishment...) of the termination being gathered
// instead of querying each termination's rows again.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnCursorHN {
 public:
  TnCursorHN();
  ~TnCursorHN();
  TnCursorHN(TnCursorHN&&) noexcept;
  TnCursorHN& operator=(TnCursorHN&&) noexcept;

  // Runs the query and indexes its rows by the integer columns `chave1` and
  // `chave2` (none: 0; a null value reads as 0). Rows of one key keep the
  // query's order.
  void Abrir(const std::string& sql, const pl::TParams& params, const char* chave1,
             const char* chave2 = nullptr);
  bool Aberto() const { return ds_ != nullptr; }
  // The rows of the key (record numbers, 1-based), empty when none.
  const std::vector<int>& Linhas(int k1, int k2 = 0) const;
  // The same ordered by the date column, newest first (stable among equals).
  std::vector<int> LinhasPorData(int k1, int k2, const char* colunaData) const;
  // Positions on the row; the dataset is then read as usual.
  const pl::TnClientDataSet& Ir(int recno) const;
  // Positions on the first row of the key; false when there is none.
  bool Posicionar(int k1, int k2 = 0) const;
  // Positions on the row in force at `data`: the greatest `colunaData` not
  // after it (the first such row in query order on a tie); false when none.
  bool Vigente(int k1, int k2, const char* colunaData, pl::TDateTime data) const;
  const pl::TnClientDataSet& Dados() const { return *ds_; }
  int Quantidade() const;

 private:
  static std::uint64_t Chave(int k1, int k2) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k1)) << 32) | static_cast<std::uint32_t>(k2);
  }
  std::unique_ptr<pl::TnClientDataSet> ds_;
  std::unordered_map<std::uint64_t, std::vector<int>> linhas_;
};

// The cursors of one run, loaded by `Carregar` for the terminations of the
// range and selections (filters on R.CODIGOEMPRESA / R.CODIGOFUNCCONTR).
struct TnCursoresHN {
  TnCursorHN Rescisao;          // termination rows with the cause's code, in run order
  TnCursorHN RescisaoEvento;    // (company, contract): COMPLEMENTAR, event, base, reference, value
  TnCursorHN RescisaoMovim;     // (company, contract): COMPLEMENTAR, event, reference
  TnCursorHN OutraEmpresa;      // other company
  TnCursorHN FuncLocal, FuncCargo, FuncEscala, FuncHorProf, FuncSalario, FuncAdicional, FuncAnuidade,
      FuncSindicato, FuncCtps;  // histories of the contracts
  TnCursorHN SindConvencao;     // union
  TnCursorHN SindAviso;         // union, by SEQ
  TnCursorHN Sindicato;         // union register (CNPJ, ministry code)
  TnCursorHN SindicatoAnuidade, EmpresaAnuidade;
  TnCursorHN Estab, EstabSind;  // (company, establishment)
  TnCursorHN PeriodoAquis, Afastamento;
  // Periods of types 1, 21 and 23 of the window, and their calculated events.
  TnCursorHN FuncPerCalculo, CalculoEvento;
  TnCursorHN Funcionario, Mae, DependIR, PensaoJud;
  TnCursorHN TipoContrato, CfgEmpresa;
  TnCursorHN Feriado;           // holiday table

  // The window of calculation periods loaded: from the start of the window
  // of the first termination date of the range to the end of the last one.
  pl::TDateTime JanelaInicio = 0, JanelaFim = 0;
  std::vector<pl::TDateTime> DatasFeriado;  // every holiday loaded, sorted

  // Some holiday table has a holiday in [de, ate].
  bool TemFeriadoEntre(pl::TDateTime de, pl::TDateTime ate) const;

  void Carregar(const std::string& filtros, pl::TDateTime dataInicial, pl::TDateTime dataFinal);
};

}  // namespace staffdesk
