#pragma once
// Banrisul payslip file: 80-position text lines written beside a Banrisul
// salary credit file. A file header and the company record (from the first
// payee), then per payee its identification, competence, job, admission,
// earnings, deductions and totals, and a trailer with the employee and line
// counts. Every line ends with its sequence number.
//
// Values never cut: a number, code, reference or amount wider than its field
// is refused with a message naming the employee (names and descriptions are
// cut to their field). The file is written by Finalizar only (CP1252, CR LF,
// through a temporary name), so a run that fails before leaves no file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/salarypayment/nMoxOExportBBHolerit.h"

class TnMoxOEventosTotais;
class TArqSal;
class TRegE;
class TmoxOExportBase;

class TmoxOExportBanrisulHolerit {
 public:
  // `path`: the output file without extension (".txt" is added).
  explicit TmoxOExportBanrisulHolerit(std::string path);
  virtual ~TmoxOExportBanrisulHolerit();
  TmoxOExportBanrisulHolerit(const TmoxOExportBanrisulHolerit&) = delete;
  TmoxOExportBanrisulHolerit& operator=(const TmoxOExportBanrisulHolerit&) = delete;

  // Adds the block of the payee set in the per-payee properties (and, for
  // the first payee, the file header and the company record).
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
  pl::TDateTime DataGerac = 0;
  std::int32_t SequenciaArquivo = 0;
  std::string NumeroContrato;
  std::string Razao;
  std::string DescrTipoServ;
  std::int32_t CodigoTipoCalc = 0;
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
  // Processar call; the first payee also gives the header and company record.
  void MontarBloco(const TnMoxOEventosTotais& totais, bool arredCentHora);

 private:
  std::string FPath;
  std::unique_ptr<TnMoxOEventosTotais> FTotais;
  std::vector<std::string> FLinhas;
  int FQtdFuncionarios = 0;
  std::int64_t FSequencia = 1;  // of the last line built
};

// The payslip writer of a Banrisul credit run: set up from the exporter's
// properties and the payment data's header.
void PrepararHoleriteBanrisul(TmoxOExportBanrisulHolerit& h, const TmoxOExportBase& e, const TArqSal& dados);
// Feeds one payee to the writer when its origin is "C" or "F"; others
// ("R", "X") get a credit and no payslip.
void PassarFavorecidoHoleriteBanrisul(TmoxOExportBanrisulHolerit& h, const TRegE& r);
