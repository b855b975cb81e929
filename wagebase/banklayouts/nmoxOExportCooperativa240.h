#pragma once
// The cooperative and small-bank 240-position salary credit file: file
// header, a batch (header, segments A and B per payee, trailer) wherever the
// operation code changes from one payee to the next, file trailer. Written
// for Cresol (133, layout 133240), Servicoop (190), Viacred (85, layout
// 30085), Sicredi without the final line end (748, layout 20748) and BTG
// Pactual (208), which differ in a few codes (TnDiferencasCooperativa240).
// File name: the agreement, the generation day, the month character and
// "00.REM" (an agreement of four or more characters: the agreement, the day
// and "00.REM"; test mode: without "00").
#include <string>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using TnEnderecoCooperativa240 = TnEnderecoEstab;

// What each bank changes in the common layout.
struct TnDiferencasCooperativa240 {
  const char* Leiaute;          // name in messages
  int CodigoBancoFixo;          // bank code of every record; 0: the payment data's
  const char* NomeBanco;        // file header 103-132
  bool HoraSemModoTeste;        // file header time from the clock also in test mode
  bool NsaDataFixa;             // file header 158-163: 1 under the fixed-date setting
  const char* VersaoArquivo;    // file header 164-166
  bool UmLote;                  // operation code "30" for every payee, service type "30"
  const char* VersaoLote;       // batch header 14-16
  bool Lote223Brancos;          // batch header 223-224 blanks instead of "01"
  bool CamaraZeros;             // segment A 18-20 always "000"
  bool DocumentoChave;          // segment A 74-93: the payee key
  bool SemFinalidades;          // segment A 218-224 blanks
  bool SequenciaPorFavorecido;  // segments A and B of a payee numbered alike
  bool DataPgtoZeros;           // segment B 128-135 zeros
  bool SemFimDeLinhaNoFim;      // the file ends with the trailer's 240th character
  bool AvisarSempre;            // title and confirmation in every run
};

class TmoxOExportCooperativa240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoCooperativa240& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoCooperativa240 LerEnderecoEstab() const;
  std::string NomeArquivo(const TArqSal& dados) const;
  // Month character of the file name: "1" to "9", "O", "N", "D".
  static std::string PegarMes(pl::TDateTime data);
  // Operation code of a payee by its account type (3: "41" from the
  // threshold on, "03" below it).
  static std::string CodigoOperacao(const TRegE& r, double valorTransfEletronica);

  virtual const TnDiferencasCooperativa240& Diferencas() const = 0;
};

class TmoxOExportCresol240 : public TmoxOExportCooperativa240 {
 public:
  const TnDiferencasCooperativa240& Diferencas() const override;
};
class TmoxOExportServicoop240 : public TmoxOExportCooperativa240 {
 public:
  const TnDiferencasCooperativa240& Diferencas() const override;
};
class TmoxOExportViacred240 : public TmoxOExportCooperativa240 {
 public:
  const TnDiferencasCooperativa240& Diferencas() const override;
};
class TmoxOExportSicredi240SemLinha : public TmoxOExportCooperativa240 {
 public:
  const TnDiferencasCooperativa240& Diferencas() const override;
};
class TmoxOExportBTGPactual240 : public TmoxOExportCooperativa240 {
 public:
  const TnDiferencasCooperativa240& Diferencas() const override;
};
