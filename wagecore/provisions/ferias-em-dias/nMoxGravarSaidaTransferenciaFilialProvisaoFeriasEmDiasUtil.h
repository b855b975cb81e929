#pragma once
// The row of the establishment an employee left in the competence: a copy
// of the provision record with the old establishment, the previous balances
// of that establishment, the transfer amounts leaving it (negated) and the
// month's movement cleared. The given record is not changed.
#include <memory>

class TCalculoContainer;
class TnMoxCarregarCursoresProvisaoFeriasEmDias;
class TnMoxDadosProvisaoFeriasEmDias;

class TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil {
 public:
  // Copies the record (ClonarDadosProvisao); the loader and the container
  // are borrowed.
  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil(const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao,
                                                              TnMoxCarregarCursoresProvisaoFeriasEmDias& cursoresProvisao,
                                                              TCalculoContainer& container);
  ~TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil();
  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil(
      const TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil&) = delete;
  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil& operator=(
      const TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil&) = delete;

  // Balances, establishment and cleared movement of the copy.
  void CalcularSaidaTransferenciaFilial();
  // Replaces the copy's row of PROVISAOFERIASEMDIAS. Nothing is written
  // while the copy is still on the record's own establishment (no transfer
  // row was found), so the entering establishment's row is never replaced.
  void GravarSaidaTransferenciaFilial();

  const TnMoxDadosProvisaoFeriasEmDias& DadosSaidaTransferenciaFilial() const { return *FDadosSaidaTransferenciaFilial; }

 private:
  void ClonarDadosProvisao();
  void CalcularSaldoAnterior();
  void CalcularCodigoEstab();
  void LimparCampos();

  const TnMoxDadosProvisaoFeriasEmDias& FDadosProvisao;
  TnMoxCarregarCursoresProvisaoFeriasEmDias& FCursoresProvisao;
  std::unique_ptr<TnMoxDadosProvisaoFeriasEmDias> FDadosSaidaTransferenciaFilial;
  TCalculoContainer& FContainer;
};
