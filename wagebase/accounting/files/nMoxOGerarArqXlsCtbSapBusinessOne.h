#pragma once
// SAP Business One journal-entry workbook (layout 69): sheet "Cabeçalho"
// with the titles and the document's dates and text, sheet "Linhas" with
// the titles and one row per written side of an entry or per sub-entry.
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxOGerarArqXlsCtbSapBusinessOne : public TnGeneratorArqBase {
 public:
  TnMoxOGerarArqXlsCtbSapBusinessOne(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                                     std::string observacoes, pl::TnClientDataSet* curPlanoEspecifico);
  using TnGeneratorArqBase::Executar;
  void Executar() override;

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void CriarRecords(pl::TRecord* pai) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  void CriarFieldCabecalho(pl::TRecord* rec);
  void CriarFieldLinhas(pl::TRecord* rec);
  void ProcessarRecordCabecalho(pl::TRecord* rec);
  void ProcessarRecordCabecalhoInformacao(pl::TRecord* rec, bool& skip);
  void ProcessarRecordLinhas(pl::TRecord* rec);
  std::string PegarContaContabil(bool debito) const;
  bool ContaPropriaExiste(bool debito) const;
  void PreencherLinha(pl::TRecord* rec, bool debito, const std::string& valorDeb, const std::string& valorCre,
                      const std::string& dimensao);

  pl::TnClientDataSet* FcurPlanoEspecifico = nullptr;
  pl::TDateTime FDataLancamento = 0;
  std::string FNomeArquivo;
  std::string FObservacoes;
};

// CLASSIFCONTA of an account in a chart cursor (CONTACTB, CLASSIFCONTA);
// empty for an account not above 0 or not found.
std::string PegarClassifContaPlano(pl::TnClientDataSet* cur, double conta);
