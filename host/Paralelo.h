#pragma once
// run with several companies in the selection (--selecao CodigoEmpresa=1,3
// or 1..4) or with --paralelo N: each company is run by a child process of
// the host (same command line, that company alone), on its own connection and
// transaction, up to N at once; each company's output is printed whole, in
// company order, and the exit code is the highest of the companies' (3 when
// interrupted).
#include <string>
#include <utility>
#include <vector>

using TnParesTexto = std::vector<std::pair<std::string, std::string>>;

// True when the selection names several companies ("1,2", "1;2", "1..3").
bool VariasEmpresasNaSelecao(const TnParesTexto& selecao);

// After PrepararHost(true). `paralelo` is the text of --paralelo ("" when
// given without a number: the processor count); `temParalelo` tells whether
// it was given. Returns false when the run is a plain one after all (one
// company, --paralelo valid): the caller runs it as usual. Otherwise the
// run was handled and OpcoesHost().Codigo set.
bool RunPorEmpresa(const std::string& tela, const TnParesTexto& selecao, const TnParesTexto& valores,
                   bool temParalelo, const std::string& paralelo);
