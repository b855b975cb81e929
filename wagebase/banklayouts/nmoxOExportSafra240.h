#pragma once
// Banco Safra 240-position salary credit file (bank 422, any layout but 0
// and 10422): file header, a batch (header, segments A and B per payee,
// trailer) wherever the batch key (account type 1 "01", 3 "03", others "00")
// changes from one payee to the next, file trailer. File name: the
// agreement, the generation day, the month character and "00.REM" (an
// agreement of four or more characters: the agreement, the day and "00.REM";
// test mode: without "00").
//
// Its version 046 (layout 10422) and Banco Original's file (bank 212) are
// the same frame with their own record tables and a few rules of their own.
#include <map>
#include <string>
#include <vector>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TnRegistroLeiaute;

using TnEnderecoSafra240 = TnEnderecoEstab;

class TmoxOExportSafra240 : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados, const TnEnderecoSafra240& estab);
  // The establishment's address (empty texts when it has no row).
  TnEnderecoSafra240 CarregarEndereco() const;
  std::string GerarNomeArquivo(const TArqSal& dados) const;
  // Month character of the file name: "1" to "9", "O", "N", "D".
  static std::string PegarMes(pl::TDateTime data);

  // The record tables of the layout, by record: "HeaderArquivo",
  // "HeaderLote", "SegmentoA", "SegmentoB", "TrailerLote", "TrailerArquivo".
  virtual const TnRegistroLeiaute& Registro(const std::string& nome) const;

  // A field's value, by field name, for the record being written.
  struct TnValor {
    enum Tipo { Inteiro, Texto, Real, Centavos, Data } tipo = Texto;
    std::int64_t inteiro = 0;
    std::string texto;
    double real = 0;
    pl::TDateTime data = 0;
    static TnValor I(std::int64_t v) { return {Inteiro, v, {}, 0, 0}; }
    static TnValor T(std::string v) { return {Texto, 0, std::move(v), 0, 0}; }
    static TnValor R(double v) { return {Real, 0, {}, v, 0}; }
    static TnValor C(std::int64_t v) { return {Centavos, v, {}, 0, 0}; }
    static TnValor D(pl::TDateTime v) { return {Data, 0, {}, 0, v}; }
  };
  using TnValores = std::map<std::string, TnValor>;

 protected:
  virtual const char* NomeLeiaute() const { return "Safra 240"; }
  virtual std::string Extensao() const { return ".REM"; }
  // The batch key of a payee; and the part of the key the batch header
  // writes at 33-52 ("" for none).
  virtual std::string ChaveLote(const TArqSal& dados, int indice) const;
  virtual std::string TextoLote(const TArqSal& dados, int indice) const;
  // Whether segments A and B of a payee carry the same number.
  virtual bool SequenciaPorFavorecido() const { return false; }
  // Values of the variant's own fields.
  virtual void ValoresHeader(const TArqSal& dados, TnValores& v) const;
  virtual void ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const;
  // After segment B of a payee.
  virtual void DepoisDoSegmentoB(const TRegE&) {}
};

// Version 046 (bank 422, layout 10422): the agreement zero-filled at 33-52,
// "HD01" and "01" in the batch header, "01" and no agency digit in segment
// A, blanks in segment B and the batch trailer, and a warning for every
// payee without district (not during the automated payroll calculation).
class TmoxOExportSafra240v046 : public TmoxOExportSafra240 {
 public:
  const TnRegistroLeiaute& Registro(const std::string& nome) const override;

 protected:
  const char* NomeLeiaute() const override { return "Safra 240 v046"; }
  void ValoresHeader(const TArqSal& dados, TnValores& v) const override;
  void ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const override;
  void DepoisDoSegmentoB(const TRegE& r) override;
};

// Banco Original (bank 212, any layout but 0): ".TXT" names, batches by
// account type (1 "01", 3 "03", 4 "04", others "00") and history code, both
// segments of a payee numbered alike, the document number and CPF in
// segment A. A payee whose history code is not settled is refused.
class TmoxOExportOriginal240 : public TmoxOExportSafra240 {
 public:
  const TnRegistroLeiaute& Registro(const std::string& nome) const override;
  // History code of the payee at `indice`; raises for a calculation type
  // without one (export kind 2 always gives "PS02").
  std::string BuscarCodigoHistorico(const TArqSal& dados, int indice) const;

 protected:
  const char* NomeLeiaute() const override { return "Original 240"; }
  std::string Extensao() const override { return ".TXT"; }
  std::string ChaveLote(const TArqSal& dados, int indice) const override;
  std::string TextoLote(const TArqSal& dados, int indice) const override;
  bool SequenciaPorFavorecido() const override { return true; }
  void ValoresHeader(const TArqSal& dados, TnValores& v) const override;
  void ValoresSegmentoA(const TArqSal& dados, int indice, TnValores& v) const override;
};
