#pragma once
// Banco do Brasil payslip file: 100-position text lines written beside a
// salary credit file. A file header (from the first payee), then per payee an
// employee record followed by its numbered text lines of 48 characters that
// read as the payslip, then a trailer with the employee count.
//
// Values never cut: a block of more than 99 text lines, or a number or amount
// wider than its field, is refused with a message naming the employee. The
// file is written by Finalizar only (CP1252, CR LF, through a temporary name),
// so a run that fails before leaves no payslip file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

class TnMoxOEventosTotais;
class TArqSal;
class TRegE;
class TmoxOExportBase;

// Whether the payment of a payee on a payslip comes from a calculation
// period or from a vacation receipt.
enum TnOrigem : int { ntOCalculo = 0, ntOFerias = 1 };

class TmoxOExportBBHolerit {
 public:
  // `path`: the output file without extension (".txt" is added).
  explicit TmoxOExportBBHolerit(std::string path);
  virtual ~TmoxOExportBBHolerit();
  TmoxOExportBBHolerit(const TmoxOExportBBHolerit&) = delete;
  TmoxOExportBBHolerit& operator=(const TmoxOExportBBHolerit&) = delete;

  // Adds the block of the payee set in the per-payee properties (and, for
  // the first payee, the file header).
  virtual void Executar();
  // Adds the trailer and saves the file under Path + ".txt".
  virtual void Finalizar();

  const std::string& Path() const { return FPath; }
  // The saved file's full name.
  std::string NomeArquivo() const { return FPath + ".txt"; }
  // Lines built so far (without CR LF).
  const std::vector<std::string>& Linhas() const { return FLinhas; }

  // Run settings.
  std::int32_t CodigoEmpresa = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  std::int32_t NumeroAgencia = 0;
  std::string NumeroConta;  // must read as a whole number
  std::string NumeroContrato;
  std::int32_t SequenciaArquivo = 0;
  std::int32_t SalarioProf = 0;
  std::string TipoEvento;
  std::int32_t DetPlanoSaude = 1;
  // Per payee.
  TnOrigem Origem = ntOCalculo;
  std::int32_t CodigoFuncContr = 0;
  std::int32_t CodigoPerCalculo = 0;
  pl::TDateTime DataInicialFerias = 0;

 protected:
  // Lines of the block of the current payee, from the builder after its
  // Processar call; the first payee also gives the file header.
  void MontarBloco(const TnMoxOEventosTotais& totais, bool arredCentHora);

 private:
  std::string FPath;
  std::unique_ptr<TnMoxOEventosTotais> FTotais;
  std::vector<std::string> FLinhas;
  int FQtdFuncionarios = 0;
};

// The value text of an amount in the payslips: the mask
// "TR(6,2);AR;ED;FSM,JD;MP(9999Z,ZZ)" through nFormatStr.
std::string TextoValorHolerite(double valor);

// The payslip writer of a Banco do Brasil credit run: set up from the
// exporter's properties and the payment data's header.
void PrepararHoleriteBB(TmoxOExportBBHolerit& h, const TmoxOExportBase& e, const TArqSal& dados);
// Feeds one payee to the writer when its origin is "C" or "F"; others
// ("R", "X") get a credit and no payslip.
void PassarFavorecidoHoleriteBB(TmoxOExportBBHolerit& h, const TRegE& r);
